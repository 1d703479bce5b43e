#pragma once

#include "pushfold/situation.h"
#include "tables/matchup.h"

namespace talvocar::tables {

/// Solves a ring `situation` by fictitious play, and gives EV(push) - EV(fold) of each class in big blinds.
///
/// Nine players hold equal stacks, counted after the ante. The blinds are 0.5 and 1, and all nine antes are in the pot.
/// It is folded to the hero, who pushes or folds. The others call or fold in turn; after a call, one more may overcall.
PerClass PushAdvantage(pushfold::Situation situation, const Matchup& heads_up, const ThreeWay& three_way);

}  // namespace talvocar::tables
