/*
 * Runs the ranking panel on two chains of timed tasks. AfficheTop5 shows or fetches the chosen
 * board and sets a refresh, which drops that board from the store and calls it again. TimerGATD
 * shows the time left and sets its own next tick, until EndDay resets the seed, the boards and the
 * start area.
 */
#include "games/hub/ranking_panel.h"

#include "app/app.h"
#include "app/number_text.h"
#include "games/hub/experience.h"
#include "games/hub/hub.h"
#include "online/web.h"
#include "ui/main_menu.h"

namespace talvocar {
namespace {

constexpr Seconds kRefreshPeriod = 20s;
constexpr Seconds kCountdownTick = 0.2s;

}  // namespace

void O_MENU_RANKING::AddXp(int points) {
  const int old_level = fg.gExperienceObject.LV_1;
  fg.gExperienceObject = Awarded(fg.gExperienceObject, points);
  if (fg.gExperienceObject.LV_1 > old_level) {
    fg.NextLevel(Congratulation::kNewLevel);
    fg.gLeaderBoards.Clear();  // their rows show the old level
  }
  fg.iO_MENUG->UpdateStars();
  fg.iO_WEB->OrvelMajUserInfos();
  AfficheStars();
  fg.SaveUserId();
}

void O_MENU_RANKING::AfficheStars() { stars_->SetLevel(fg.gExperienceObject.LV_1); }

void O_MENU_RANKING::AfficheRecord() {
  const int best = fg.gBestScoresObject[fp.game()];
  SCORE->SetText(best == 0 ? "" : SeparateurMilier(best));
  no_score_->SetVisible(best == 0);
}

void O_MENU_RANKING::AfficheTop5(BoardCode code) {
  // Drops an answer for a board that is no longer chosen. While a game runs, the refreshing dies
  // out here, since no new refresh is set.
  if (code != fg.CurrentLeaderBoardShow || fp.GAMEISON()) return;
  // Set before the exits below, so that a failed or missing board is tried again too.
  KillTimerLb();
  TimerRefreshLb = After(kRefreshPeriod, [this] { RefreshCurLb(); });
  // Without a connection, asking for the seed starts a new sign-in.
  if (fg.TodaySeed == 0 || !fg.IsConnect) fg.iO_WEB->GetGameTimer();
  if (fg.gLeaderBoards.failed(code) || !fg.IsConnect) {
    fg.gLeaderBoards.Clear();
    // Clear shows the notice only when there is no connection, so after a failed fetch it has to
    // be shown separately.
    Clear();
    return ShowNoInternet(true);
  }
  ShowNoInternet(false);
  const Leaderboard* board = fg.gLeaderBoards.Find(code);
  if (board == nullptr) return fg.iO_WEB->GetLeaderboardTop5(code);  // its answer comes back here
  fp.AfficheChampion();
  ShowBoard(code, *board);
}

void O_MENU_RANKING::ShowBoard(BoardCode code, const Leaderboard& board) {
  empty_board_->SetVisible(board.TAB.empty());
  if (board.TAB.empty()) return iO_RANKING_LB->SetVisible(false);
  // The score is left out here: StandingsOf takes it from the board.
  const BoardRow player{
      .player_code = fg.USER_LOGIN, .name = fg.UserName, .avatar = fg.UserAvatar, .level = fg.gExperienceObject.LV_1};
  const Standings standings = StandingsOf(code.board, board, player);
  iO_RANKING_LB->AfficheLB(standings, fg.TABCERTFIED);
  if (code.board == Board::kAllTime && standings.below) {
    fg.CheckRecord(code.game, standings.below->row.score);  // the server may know of a better game than this device
    AfficheRecord();
  }
}

void O_MENU_RANKING::RefreshCurLb() {
  if (!fg.CurrentLeaderBoardShow) return;
  const BoardCode shown = *fg.CurrentLeaderBoardShow;
  fg.gLeaderBoards.Clear(shown);
  AfficheTop5(shown);
}

void O_MENU_RANKING::Clear() {
  iO_RANKING_LB->SetVisible(false);
  empty_board_->SetVisible(false);
  fp.HideChampion();
  ShowNoInternet(!fg.IsConnect);
}

void O_MENU_RANKING::ShowNoInternet(bool shown) {
  TextNoInternet->SetVisible(shown);
  no_internet_sign_->SetVisible(shown);
}

// Replaces a pending tick, so a call from outside never starts a second chain. The label appears
// only with the tick itself, and until then day_is_running stays as it was.
void O_MENU_RANKING::StartTimer() {
  TimerGATDTween.Kill();
  TimerGATDTween = After(kCountdownTick, [this] { TimerGATD(); });
}

void O_MENU_RANKING::TimerGATD() {
  // The cast cuts towards zero: 59.8 s shows as 59, and -0.4 s still counts as 0, so the day ends
  // a full second after its time.
  const auto left = std::chrono::duration_cast<std::chrono::seconds>(fg.GameOfTheDayEnds - fg.device().runtime.Now());
  if (left < 0s) return EndDay();
  GATD_TIMER->SetText(convertToHHMMSS(left.count()));
  TIMERt->SetVisible(true);
  StartTimer();
}

void O_MENU_RANKING::EndTimer() {
  TimerGATDTween.Kill();
  TIMERt->SetVisible(false);
  GATD_TIMER->SetText("");
  fp.HideChampion();
}

// The countdown goes first, because GestionToucheStart reads day_is_running and could otherwise
// ask the server about the day that has ended.
void O_MENU_RANKING::EndDay() {
  fg.TodaySeed = 0;
  EndTimer();
  fp.GestionToucheStart();
  fg.gLeaderBoards.Clear();
  Clear();
}

}  // namespace talvocar
