// The part of the application object that opens the screens which are not permanent.

#include <vector>

#include "app/app.h"
#include "online/profile.h"
#include "ui/dialogs.h"
#include "ui/help.h"
#include "ui/wait_overlay.h"
#include "ui/widgets/background.h"

namespace talvocar {

void O_APP::BringToFront(Node& node) {
  node.Raise();
  // The raised node would otherwise cover the mask.
  BgMask->Raise();
}

void O_APP::Alert(std::string text) { Add<O_ALERT>(*this).Open(std::move(text)); }

void O_APP::NextLevel(Congratulation kind, std::optional<Game> game) { Add<O_NEXTLEVEL>(*this, kind, game).Open(); }

void O_APP::RaiseCongratulations() {
  std::vector<Node*> congratulations;
  for (const auto& child : children()) {
    if (dynamic_cast<O_NEXTLEVEL*>(child.get()) != nullptr) congratulations.push_back(child.get());
  }
  // Raised in a second pass, because raising reorders the children that the first loop walks.
  // Going in their old order keeps the stack: A, c1, B, c2 becomes A, B, c1, c2.
  for (Node* congratulation : congratulations) congratulation->Raise();
  BgMask->Raise();
}

void O_APP::Wait(bool show, bool check) {
  // Removes the old overlay first, so a second `Wait(true)` replaces it instead of stacking
  // another.
  Drop(O_WAIT);
  if (!show) return;
  O_WAIT = &Add<O_WAIT_OBJ>(check);
  BringToFront(*O_WAIT);
}

void O_APP::Help(HelpType type) {
  RAZ_HELP();
  auto& help = Add<O_HELP>(*this);
  // Set before `Open`, so that `RAZ_HELP` already finds the pages if opening them leads to a
  // removal.
  vO_HELP = &help;
  help.Open(type);
}

void O_APP::OpenYesNo(std::string text, DialogCode code) {
  RAZYESNO();
  auto& dialog = Add<O_YESNO>(*this);
  YESNO = &dialog;
  dialog.Open(std::move(text), code);
}

void O_APP::Web_Login() {
  RAZ_WEB_LOGIN();
  iO_WEB_LOGIN = &Add<O_WEB_LOGIN>(*this);
  iO_WEB_LOGIN->Open();
}

void O_APP::RAZ_WEB_LOGIN() { Drop(iO_WEB_LOGIN); }

void O_APP::CREATEMENUJEU() {
  iO_MENU_DEALER_GAME = &Adopt(modules_.hub(*this));
  iO_MENU_DEALER_GAME->Init();
}

void O_APP::GuessWho() { GUESSWHO = OpenModule(modules_.guess_who(*this)); }

void O_APP::OpenOdds() { ODDS = OpenFullScreenModule(modules_.odds(*this)); }

void O_APP::OpenNash(NashMode mode) { O_NASH_MAIN = OpenFullScreenModule(modules_.push_fold(*this, mode)); }

// The caller stores the returned pointer only after `Init` and `Open` have run, so neither can
// rely on members such as `GUESSWHO`. The pointer does not own the module, which `Adopt` has taken
// over.
Module* O_APP::OpenModule(std::unique_ptr<Module> module) {
  Module& opened = Adopt(std::move(module));
  opened.Init();
  opened.Open();
  return &opened;
}

Module* O_APP::OpenFullScreenModule(std::unique_ptr<Module> module) {
  // Whether an advert shows or not, the module opens at once and does not wait for it to close.
  Show_Inter();
  adverts.HideAdvert();
  return OpenModule(std::move(module));
}

}  // namespace talvocar
