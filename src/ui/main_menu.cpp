/*
 * Runs the two tabs of module buttons, and the handover to a module and back. Mode names the tab
 * that shows, and ShowTab slides its buttons in while those of the other tab slide out. A press on
 * a module's button goes to Choose, which sets away_ and turns presses off. Reopen undoes both
 * after a delay, so a module that closes has to call it.
 */
#include "ui/main_menu.h"

#include "app/app.h"
#include "online/web.h"
#include "platform/json_text.h"
#include "platform/stored_value.h"
#include "stage/text_layout.h"

namespace talvocar {
namespace {

constexpr const char* kStoreName = "TALVOCAR_M";

constexpr Seconds kTabFade = 0.5s;
// Long enough for the slide of a button numbered up to 4, which takes 0.3 + 4 * 0.1 = 0.7 s.
constexpr Seconds kOpenDelay = 0.7s;
constexpr Seconds kReturnDelay = 0.5s;
constexpr Seconds kChoiceStays = 1s;

// Looks at the even positions alone: with {3, 7, 5, 9}, avatars 3 and 5 are withdrawn and 7 is
// not.
bool IsWithdrawn(int avatar, const std::vector<int>& replacements) {
  for (std::size_t old = 0; old < replacements.size(); old += 2) {
    if (replacements[old] == avatar) return true;
  }
  return false;
}

}  // namespace

void O_MENUG::Init() { fg.Wait(true); }

void O_MENUG::UpdatePlayerId() {
  if (fg.UserName.empty()) return;
  // Replaced before the menu draws the avatar, so that a withdrawn one does not show.
  if (IsWithdrawn(fg.UserAvatar, fg.TABSWITCH)) {
    fg.UserAvatar = art::kDefaultAvatar;
    fg.SaveUserId();
    fg.iO_WEB->OrvelMajUserInfos();
  }
  menu_->UpdateAvatar();
  fg.Wait(false);
}

void O_SUBMENU::Open() {
  UpdateAvatar();
  UpdateStars();
  // A repeated call while a module is opening or open must not bring the buttons back.
  if (away_) return;
  int stored_mode = 0;
  // The number becomes an index into the two entries of tabs_, hence the range.
  ReadStored(Field(fg.device().store.Read(kStoreName), "Mode"), stored_mode, {0, 1});
  Mode = static_cast<TabId>(stored_mode);
  for (const Tab& each : tabs_) {
    each.bar->SetAlpha(0);
    PutAway(each);
  }
  ShowTab();
  Present();
}

void O_SUBMENU::Reopen() {
  fg.adverts.UnHideAdvert();
  UpdateStars();
  After(kReturnDelay, [this] {
    away_ = false;
    ClicOn();
    for (const ModuleButton& button : tab(Mode).modules) Slide(button, kHomeX);
    PutAway(other_tab());
  });
  // The mark on the chosen button stays 0.5 s longer than the menu takes to accept presses again.
  clear_choice_ = After(kChoiceStays, [this] { ClearChoice(); });
}

void O_SUBMENU::UpdateAvatar() {
  AVATAR_P->SetPlayerAvatar(fg.UserAvatar);
  AVATAR_P->SetPlayerCertifed(fg.USER_LOGIN, fg.TABCERTFIED);
}

void O_SUBMENU::UpdateStars() {
  stars_->SetLevel(fg.gExperienceObject.LV_1);
  experience_->SetVal(fg.gExperienceObject.XP_1);
}

void O_SUBMENU::OnPress(const Press& press) {
  if (press.Hits("CLOSE") || press.Hits(*AVATAR_P)) return OpenProfile();
  if (press.Hits("HELP")) return fg.Help(HelpType::MENU);
  if (press.Hits("bPLAY")) return SwitchTo(TabId::kPlay);
  if (press.Hits("bWORK")) return SwitchTo(TabId::kWork);
  for (const ModuleButton& button : tab(Mode).modules) {
    if (press.Hits(*button.node)) return Choose(button);
  }
}

void O_SUBMENU::Slide(const ModuleButton& button, double x) {
  // Button 1 takes 0.4 s and button 3 takes 0.6 s, so the buttons follow one another.
  button.node->Tween({.x = x}, {.duration = 0.3s + button.number * 0.1s, .ease = Ease::kExpoInOut});
}

void O_SUBMENU::PutAway(const Tab& tab) {
  for (const ModuleButton& button : tab.modules) {
    // A slide still under way would carry the button off again from where the next line puts it.
    button.node->KillTweens();
    button.node->SetX(tab.away_x);
  }
}

void O_SUBMENU::ShowTab() {
  const Tab& leaving = other_tab();
  for (const ModuleButton& button : leaving.modules) Slide(button, kHomeX + leaving.away_x);
  leaving.bar->Tween({.alpha = 0}, {.duration = kTabFade});
  leaving.button->SetFrame(2);

  const Tab& coming = tab(Mode);
  coming.button->SetFrame(1);
  coming.bar->Tween({.alpha = 1}, {.duration = kTabFade});
  for (const ModuleButton& button : coming.modules) Slide(button, kHomeX);
}

void O_SUBMENU::SwitchTo(TabId id) {
  if (id == Mode) return;
  // Set before ShowTab, which takes the coming and the leaving tab from it.
  Mode = id;
  ShowTab();
  fg.device().store.Write(kStoreName, {{"Mode", static_cast<int>(Mode)}});
}

void O_SUBMENU::OpenProfile() {
  if (fg.UserName.empty()) {
    fg.Alert(std::string(Creturn) + Creturn + "you are not connected to the internet, log in to change your avatar.");
  } else if (fg.IsConnect) {
    fg.Web_Login();
  }
}

void O_SUBMENU::Choose(const ModuleButton& chosen) {
  away_ = true;
  ClicOff();
  // Comes before the new mark, since it resets the buttons of both tabs.
  ClearChoice();
  chosen.node->SetFrame(2);
  for (const ModuleButton& button : tab(Mode).modules) {
    // Compares addresses, so the caller has to pass the entry of the tab itself and not a copy.
    if (&button != &chosen) Slide(button, tab(Mode).away_x);
  }
  chosen.open();
}

void O_SUBMENU::ClearChoice() {
  // Otherwise the timer that Reopen started could wipe the mark of a module pressed between 0.5
  // and 1 s after the return.
  clear_choice_.Kill();
  for (const ModuleButton& button : tab(Mode).modules) button.node->SetFrame(1);
  for (const ModuleButton& button : other_tab().modules) button.node->SetFrame(1);
}

void O_SUBMENU::OpenHub(Selector game) {
  fg.FORCEGAME = game;
  fg.CREATEMENUJEU();
  // The hub is made at once but opens after the delay, and the pointer is read only then.
  OpenLater([this] { fg.iO_MENU_DEALER_GAME->Open(); });
}

void O_SUBMENU::OpenLater(Action open) { After(kOpenDelay, std::move(open)); }

}  // namespace talvocar
