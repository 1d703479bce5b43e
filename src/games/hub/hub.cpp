/*
 * Drives the hub's choices and its change-over with the running game. The chosen mode and scope
 * decide which board is shown and which controls are lit, and a new mode also has its start
 * permission worked out anew. One flag tells whether the hub or a game has the screen, and the
 * focus handlers go by it.
 */
#include "games/hub/hub.h"

#include "app/app.h"
#include "online/web.h"
#include "stage/stage.h"
#include "ui/main_menu.h"

namespace talvocar {
namespace {

// In the order of their controls.
constexpr std::array kModes = {PlayMode::kFree, PlayMode::kDuel, PlayMode::kDay};
constexpr std::array kScopes = {Scope::kToday, Scope::kAllTime};

// Whatever is neither a dealer game nor the nuts game gets the patience help, so a new game needs
// its own case here.
constexpr HelpType HelpOf(Game game) {
  if (game == Game::kDealerHoldem || game == Game::kDealerOmaha) return HelpType::DEAL;
  return game == Game::kNuts ? HelpType::NUTS : HelpType::SOLO;
}

}  // namespace

void O_MENU_GAME::Open() {
  fg.iO_WEB->ConsolidationScores(fg.FORCEGAME);
  fg.gLeaderBoards.Clear();
  fg.iO_WEB->GetGameTimer();
  Present();
  SetWaiting(true);
  MENU_RANKING->AfficheStars();
  MENU_RANKING->AfficheRecord();
  // Also sets the scope, the lights, the board and the START area, so nothing else has to prepare
  // them.
  ChooseMode(PlayMode::kFree);
}

// Unlike Open, keeps the mode and scope that were chosen. It uses the running game without a test,
// so a game's screen must exist.
void O_MENU_GAME::Reopen() {
  stage().scheduler().ResumeAll();
  running_game_->Remove();
  running_game_ = nullptr;
  SetWaiting(true);
  fg.gLeaderBoards.Clear();
  MENU_RANKING->AfficheRecord();
  GestionHilightTexte();
  GestionToucheStart();
  ShowBoard();
  MENU_RANKING->TimerGATD();  // the game has ended every delayed call
}

void O_MENU_GAME::Close() {
  fg.CurrentLeaderBoardShow.reset();
  fg.iO_MENUG->Reopen();
  fg.RAZMENUJEU();  // the panel's timers end with it
}

void O_MENU_GAME::notFocused() {
  if (ISMENUON) return MENU_RANKING->KillTimerLb();
  if (GAMEISON()) running_game_->PauseGame();
}

void O_MENU_GAME::focused() {
  // A game that was paused when the focus went is not resumed from here.
  if (!ISMENUON) return;
  MENU_RANKING->Clear();
  MENU_RANKING->RefreshCurLb();
  GestionToucheStart();
}

void O_MENU_GAME::EndGame(bool play_again) {
  if (GAMEISON()) running_game_->EndGame(play_again);
}

void O_MENU_GAME::OnPress(const Press& press) {
  if (press.Hits("HELP")) return fg.Help(HelpOf(game_));
  if (press.Hits("CLOSE")) return Close();
  if (press.Hits(start_->button())) return PressStart();
  for (std::size_t index = 0; index < kModes.size(); ++index) {
    // The control and the mode share an index. A tap on the mode already chosen is ignored, which
    // spares a reload of the board and keeps the scope.
    if (press.Hits(*modes_[index].tap_area) && kModes[index] != CurentMode) ChooseMode(kModes[index]);
  }
  for (std::size_t index = 0; index < kScopes.size(); ++index) {
    if (press.Hits(*scopes_[index].tap_area) && kScopes[index] != GameLb) ChooseScope(kScopes[index]);
  }
}

void O_MENU_GAME::ChooseMode(PlayMode mode) {
  CurentMode = mode;
  // Needs the new mode in place, as the board it shows is worked out from mode and scope together.
  ChooseScope(Scope::kToday);
  GestionToucheStart();
}

void O_MENU_GAME::ChooseScope(Scope scope) {
  GameLb = scope;
  GestionHilightTexte();
  ShowBoard();
}

void O_MENU_GAME::GestionHilightTexte() {
  const auto light = [](const Choice& choice, bool chosen) {
    choice.icon->SetFrame(chosen ? 2 : 1);
    choice.radio->Set(chosen);
  };
  for (std::size_t index = 0; index < kModes.size(); ++index) light(modes_[index], kModes[index] == CurentMode);
  for (std::size_t index = 0; index < kScopes.size(); ++index) light(scopes_[index], kScopes[index] == GameLb);
}

void O_MENU_GAME::StopAnim() {
  for (const Choice& mode : modes_) mode.radio->Pause();
  for (const Choice& scope : scopes_) scope.radio->Pause();
}

void O_MENU_GAME::ShowBoard() {
  const BoardCode code{game_, BoardOf(CurentMode, GameLb)};
  fg.CurrentLeaderBoardShow = code;
  MENU_RANKING->Clear();
  MENU_RANKING->AfficheTop5(code);
}

void O_MENU_GAME::AfficheChampion() {
  // The caption comes back unless the mode is the duel and the server has told of a champion with
  // a name.
  if (CurentMode != PlayMode::kDuel || !ObjBYC || ObjBYC->SelectName.empty()) return HideChampion();
  champion_name_->SetText(ObjBYC->SelectName);
  champion_avatar_->SetPlayerAvatar(ObjBYC->SelectAvatar);
  champion_avatar_->SetChampion();
  SetChampionShown(true);
}

// The panel and the caption are switched together, so one of them is always hidden.
void O_MENU_GAME::SetChampionShown(bool shown) {
  CHAMPION->SetVisible(shown);
  txtTOP5->SetVisible(!shown);
}

// Keeps the flag and the taps in step. Setting one alone would let the focus handlers take a game
// for the hub, or the reverse.
void O_MENU_GAME::SetWaiting(bool waiting) {
  ISMENUON = waiting;
  waiting ? ClicOn() : ClicOff();
}

}  // namespace talvocar
