#pragma once

#include "games/hub/ranking_table.h"
#include "ui/widgets/stars.h"

namespace talvocar {

class O_APP;
class O_MENU_GAME;

/// The hub's ranking panel: the player's best score and level, the time left of the day, and the chosen leaderboard,
/// which it keeps fresh.
class O_MENU_RANKING : public Node {
 public:
  /// The strip above the table, which the hub fills.
  static constexpr Rect kHeader{44, 462, O_RANKING_LB::kWidth, 88};

  O_MENU_RANKING(O_APP& app, O_MENU_GAME& hub);

  /// Awards experience, then shows, sends and stores the result.
  void AddXp(int points);
  /// Shows the player's level.
  void AfficheStars();
  /// Shows the player's best score in the hub's game.
  void AfficheRecord();

  /// Shows that board if it is the chosen one, fetching it first if need be, and refreshes it a while later.
  void AfficheTop5(BoardCode code);
  /// Fetches the chosen board anew.
  void RefreshCurLb();
  /// Stops the refreshing, until a board is next shown.
  void KillTimerLb() { TimerRefreshLb.Kill(); }
  /// Hides the table and the champion.
  void Clear();

  /// Whether a game of the day is being counted down. Without one, neither it nor the duel can start.
  bool day_is_running() const { return TIMERt->visible(); }
  /// Sets the countdown's next tick.
  void StartTimer();
  /// One tick of the countdown.
  void TimerGATD();
  /// Takes the countdown away.
  void EndTimer();

 private:
  void ShowBoard(BoardCode code, const Leaderboard& board);
  void ShowNoInternet(bool shown);
  void EndDay();

  O_APP& fg;        ///< The application object.
  O_MENU_GAME& fp;  ///< The hub.
  Text* SCORE;      ///< The best score; empty while there is none.
  Node* no_score_;  ///< Stands in for an empty `SCORE`.
  Stars* stars_;
  Text* TIMERt;                 ///< The countdown's label.
  Text* GATD_TIMER;             ///< The time left of the game of the day.
  O_RANKING_LB* iO_RANKING_LB;  ///< The table.
  Text* TextNoInternet;         ///< Stands in for a board that cannot be had.
  Node* no_internet_sign_;
  Node* empty_board_;
  TaskHandle TimerRefreshLb;  ///< The next refresh.
  TaskHandle TimerGATDTween;  ///< The countdown's next tick.
};

}  // namespace talvocar
