/*
 * Moves the studied table between its sizes and keeps stack and seat within the charts.
 * `MorePlayers` and `FewerPlayers` walk `kTables`, and `InverseHU` joins heads-up on below three
 * players.
 */
#include "pushfold/study_settings.h"

#include <algorithm>
#include <utility>

namespace talvocar::pushfold {
namespace {

/// The ring tables on offer, as players minus 2.
constexpr std::array kTables{1, 2, 4, 7};

}  // namespace

void StudySettings::MorePlayers() {
  if (gCardIsHu) {
    // `InverseHU` restores the saved size, so that is overwritten first: the step up from heads-up
    // leads to three players, even if it was entered from nine.
    SvgNbPlayers = kTables.front();
    InverseHU();
  } else if (gCardNbplayers < kTables.back()) {
    gCardNbplayers = *std::upper_bound(kTables.begin(), kTables.end(), gCardNbplayers);
  }
}

void StudySettings::FewerPlayers() {
  if (gCardNbplayers > kTables.front()) {
    gCardNbplayers = *std::prev(std::find(kTables.begin(), kTables.end(), gCardNbplayers));
  } else if (!gCardIsHu) {
    InverseHU();
  }
}

void StudySettings::InverseHU() {
  gCardIsHu = !gCardIsHu;
  if (gCardIsHu) {
    // The size becomes 1 so that `seats()` gives 2 heads-up.
    SvgNbPlayers = std::exchange(gCardNbplayers, kTables.front());
    SvgAnte = std::exchange(gCardCurAnteString, Ante::kNone);
    SvgPos = std::exchange(gCardCurPos, Seat::kHeadsUpPusher);
  } else {
    gCardNbplayers = SvgNbPlayers;
    gCardCurAnteString = SvgAnte;
    gCardCurPos = SvgPos;
  }
}

void StudySettings::SetAnte(Ante ante) {
  if (!gCardIsHu) gCardCurAnteString = ante;
}

void StudySettings::SetStack(int stack) { gCardCurBlind = std::clamp(stack, 1, kMaxChartStack); }

// Earlier seats have higher indexes: with three players `seats()` is 2, so CO (2) becomes BTN (1).
void StudySettings::SetSeat(Seat seat) { gCardCurPos = std::min(seat, SeatAt(seats() - 1)); }

}  // namespace talvocar::pushfold
