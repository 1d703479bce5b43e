// The part of the hub that leads to a game: the server's permission, START, and the registration of the day's attempt.

#include "app/app.h"
#include "games/cards/deck.h"
#include "games/game_catalog.h"
#include "games/hub/hub.h"
#include "online/web.h"

namespace talvocar {
namespace {

constexpr Seconds kStartDelay = 0.7s;

constexpr const char* kNoGame = "NO GAME FOUND.";
constexpr const char* kNoInternet = "no internet connection.";
constexpr const char* kDuelNotRegistered =
    "you are not connected to the internet.\rplease check your internet connection to start this game.";
constexpr const char* kDayGameNotRegistered =
    "you are not connected to the internet, please check your internet connection to start this game.";

}  // namespace

void O_MENU_GAME::RetourLoadTimer() {
  if (fg.TodaySeed != 0) return MENU_RANKING->StartTimer();
  MENU_RANKING->EndTimer();
  if (CurentMode != PlayMode::kFree) start_->ShowReason(kNoGame);
}

void O_MENU_GAME::GestionToucheStart() {
  if (CurentMode == PlayMode::kFree) return start_->ShowStart();
  if (!MENU_RANKING->day_is_running()) return start_->ShowClosed(WhyClosed());
  start_->ShowBusy();
  fg.TodaySeed = 0;
  fg.iO_WEB->GestionToucheStart(game_, CurentMode, todays_board());
}

StartArea::Closure O_MENU_GAME::WhyClosed() const {
  if (fg.gOffLine) return StartArea::Closure::kOutOfDate;
  return fg.IsConnect ? StartArea::Closure::kNoDeal : StartArea::Closure::kOffline;
}

void O_MENU_GAME::RetourGestionToucheStart(const StartPermission& permission) {
  // The player has moved on since the question, or the day has.
  if (permission.game != game_ || permission.mode != CurentMode || !MENU_RANKING->day_is_running()) return;
  ObjBYC = permission.champion;
  AfficheChampion();
  if (!permission.allowed) return start_->ShowReason(permission.refusal);
  if (CurentMode == PlayMode::kDay) fg.TodaySeed = permission.seed;
  HasGame() ? start_->ShowStart() : start_->ShowReason(kNoGame);
}

void O_MENU_GAME::RetourGestionToucheStartNoWeb() {
  if (CurentMode != PlayMode::kFree) start_->ShowReason(kNoInternet);
}

bool O_MENU_GAME::HasGame() const {
  if (CurentMode == PlayMode::kDuel) return ObjBYC && CanReplay(*ObjBYC);
  return CanDeal(fg.TodaySeed);
}

void O_MENU_GAME::PressStart() {
  SetWaiting(false);
  MENU_RANKING->KillTimerLb();
  start_->AnimeStart();
  After(kStartDelay, [this] { StartChosenMode(); });
}

void O_MENU_GAME::StartChosenMode() {
  switch (CurentMode) {
    case PlayMode::kFree:
      return CreateScreen([](ScoredGame& screen) { screen.Open(); });
    case PlayMode::kDuel:
      return StartBeatYesterday();
    case PlayMode::kDay:
      return StartGameOfTheDay();
  }
}

// Registering uses up the day's attempt, so the game is checked before it. Answers that arrive meanwhile can change
// the seed and the champion, so it is checked again after it.

void O_MENU_GAME::StartBeatYesterday() {
  if (!HasGame()) return RefuseStart(kNoGame);
  start_->ShowBusy();
  fg.iO_WEB->SaveScoreLeaderBoardBeatYesterday(todays_board(), 0);
}

void O_MENU_GAME::StartGameOfTheDay() {
  if (fg.TodaySeed == 0) return SetWaiting(true);  // it is being fetched anew, and START can be tapped again
  if (!HasGame()) return RefuseStart(kNoGame);
  start_->ShowBusy();
  fg.iO_WEB->SaveScoreLeaderBoardGameOfTheDay(todays_board(), 0);
}

void O_MENU_GAME::RetourValidStartBeatYesterday(bool registered) {
  if (!registered) {
    fg.Alert(kDuelNotRegistered);
    return RefuseStart(kNoInternet);
  }
  if (!HasGame()) return RefuseStart(kNoGame);
  start_->ShowNothing();
  CreateScreen([this](ScoredGame& screen) { screen.Open(*ObjBYC); });
}

void O_MENU_GAME::RetourValidStartGameOfTheDay(bool registered) {
  if (!registered) {
    fg.Alert(kDayGameNotRegistered);
    return RefuseStart(kNoInternet);
  }
  if (!HasGame()) return RefuseStart(kNoGame);
  start_->ShowNothing();
  CreateScreen([this](ScoredGame& screen) { screen.OpenGameOfTheDay(fg.TodaySeed); });
}

void O_MENU_GAME::RefuseStart(std::string reason) {
  start_->ShowReason(std::move(reason));
  SetWaiting(true);
}

void O_MENU_GAME::CreateScreen(const std::function<void(ScoredGame&)>& open) {
  const bool covered = fg.Show_Inter([this, alive = lifetime().watch()] {
    if (!alive.expired() && GAMEISON()) running_game_->Release();
  });
  StopAnim();
  running_game_ = &Adopt(CreateGame(fg, game_, *this));
  open(*running_game_);
  // Held from its first moment, so that nothing of it runs unseen, and begun when the interstitial closes.
  if (covered) running_game_->Hold();
}

}  // namespace talvocar
