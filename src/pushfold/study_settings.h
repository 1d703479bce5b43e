#pragma once

#include "pushfold/situation.h"

namespace talvocar::pushfold {

/// The table that the hand screen and its chart study. It is never stored.
class StudySettings {
 public:
  int players() const { return gCardIsHu ? 2 : gCardNbplayers + 2; }
  bool heads_up() const { return gCardIsHu; }
  Ante ante() const { return gCardCurAnteString; }
  /// The seats that have a range: all but the big blind at a ring table, and both heads-up.
  int seats() const { return gCardNbplayers + 1; }
  /// The frame of the seat labels: 1 for nine players to 7 for three, and 8 heads-up.
  int frame() const { return 10 - players(); }

  Situation At(int stack, Seat seat) const { return {GetIDXAnte(ante(), gCardIsHu), stack, seat}; }
  /// What the chart shows.
  Situation charted() const { return At(gCardCurBlind, gCardCurPos); }

  /// Steps through heads-up and 3, 4, 6 and 9 players, and stops at either end.
  void MorePlayers();
  void FewerPlayers();
  /// Enters heads-up, or leaves it for the table, ante and seat from which it was entered.
  void InverseHU();
  /// Does nothing heads-up.
  void SetAnte(Ante ante);

  /// The stack stays within the charts.
  void SetStack(int stack);
  /// A seat that this table lacks becomes its earliest one.
  void SetSeat(Seat seat);

 private:
  int gCardNbplayers = 7;  ///< The players minus 2; heads-up, 1.
  bool gCardIsHu = false;
  Ante gCardCurAnteString = Ante::kNone;
  int gCardCurBlind = 10;            ///< The chart's stack.
  Seat gCardCurPos = Seat::kButton;  ///< The chart's seat.

  // What leaving heads-up restores.
  int SvgNbPlayers = 7;
  Ante SvgAnte = Ante::kNone;
  Seat SvgPos = Seat::kButton;
};

}  // namespace talvocar::pushfold
