/*
 * Builds the permanent screens around the stored state and passes application events on to the
 * modules. The constructor reads the store, adds the screens and leaves the rest of the start to a
 * scheduled call, which initialises the menu, opens the online component and subscribes to focus
 * changes. Experience and focus changes reach the hub only while one exists.
 */
#include "app/app.h"

#include <nlohmann/json.hpp>

#include "online/web.h"
#include "stage/stage.h"
#include "ui/dialogs.h"
#include "ui/end_dialog.h"
#include "ui/main_menu.h"
#include "ui/menu_help.h"
#include "ui/widgets/background.h"

namespace talvocar {
namespace {

constexpr const char* kStoreName = "TALVOCAR";
constexpr const char* cVersionAND = "00032";  ///< The version on Android.
constexpr const char* cVersionIOS = "00032";  ///< The version on iOS.

constexpr int OrDefault(int from_server, int own) { return from_server != 0 ? from_server : own; }

}  // namespace

O_APP::O_APP(Stage& stage, Device device, AdNetwork& ad_network, Modules modules)
    : Node("O_APP"),
      adverts(ad_network, device_.settings, stage.scheduler()),
      device_(std::move(device)),
      modules_(std::move(modules)) {
  const std::string platform = device_.runtime.VersionText();
  // On any other platform `cVersion` keeps its initial "999".
  if (platform.starts_with("AND")) cVersion = cVersionAND;
  if (platform.starts_with("IOS")) cVersion = cVersionIOS;
  GameOfTheDayEnds = device_.runtime.Now();
  // Comes before the screens are made, since they receive this object and may read the state.
  ReadSavedState(device_.store.Read(kStoreName), *this);
  AddMenuHelp(modules_.help);

  iO_MENUG = &Add<O_MENUG>(*this);
  iO_ENDGAME = &Add<O_ENDGAME>(*this);
  iO_QUITGAME = &Add<O_QUITGAME>(*this);
  iO_WEB = &Add<O_WEB>(*this);
  BgMask = &Add<O_BGMASK>();
  stage.scheduler().After(lifetime(), 0s, [this] { EnterFrame(); });
}

void O_APP::SaveUserId() { device_.store.Write(kStoreName, SavedStateToJson(*this)); }

void O_APP::CheckRecord(Game game, int score) {
  // An equal score is no record and costs no write to the store.
  if (score <= gBestScoresObject[game]) return;
  gBestScoresObject[game] = score;
  SaveUserId();
}

int O_APP::GetNewSeed() const { return chance().KwRandom(kLowestSeed, kHighestSeed); }

void O_APP::AddXp(XpKind kind) {
  if (iO_MENU_DEALER_GAME == nullptr) return;
  switch (kind) {
    case XpKind::PLAYGAME:
      // With `xp_PLAYGAME` at 0 this awards 1 point; a server value of 3 awards 3.
      return iO_MENU_DEALER_GAME->AddXp(OrDefault(xp_PLAYGAME, 1));
    case XpKind::TODAYCHAMPION:
      return iO_MENU_DEALER_GAME->AddXp(OrDefault(xp_TODAYCHAMPION, 50));
    case XpKind::BYC_BEAT:
      return iO_MENU_DEALER_GAME->AddXp(OrDefault(xp_BYC_BEAT, 25));
  }
}

bool O_APP::Show_Inter(std::function<void()> on_closed) {
  return adverts.Show_Inter(std::chrono::minutes(PUBRATE), std::move(on_closed));
}

void O_APP::Exit() {
  // The cast gives the list one element type, as the first pointer is a `Hub*` and the others are
  // `Module*`.
  for (Module* module : {static_cast<Module*>(iO_MENU_DEALER_GAME), GUESSWHO, ODDS, O_NASH_MAIN}) {
    if (module != nullptr) module->OnExit();
  }
}

void O_APP::EnterFrame() {
  iO_MENUG->Init();
  iO_WEB->Open();
  stage().OnActivation(lifetime(), [this](bool active) { active ? focused() : notFocused(); });
}

void O_APP::notFocused() {
  if (iO_MENU_DEALER_GAME != nullptr) iO_MENU_DEALER_GAME->notFocused();
}

void O_APP::focused() {
  // Emptied before the hub hears of the focus, so that it cannot refresh from old boards.
  gLeaderBoards.Clear();
  if (iO_MENU_DEALER_GAME != nullptr) iO_MENU_DEALER_GAME->focused();
}

}  // namespace talvocar
