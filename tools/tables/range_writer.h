#pragma once

#include <string>

#include "pushfold/range.h"
#include "tables/matchup.h"

namespace talvocar::tables {

/// The `size` classes with the greatest `advantage`, within two rules. Pairs run unbroken up to the aces, because no
/// string can say otherwise. 32o is the first class to be folded and 42o the second, which the trainer relies on.
pushfold::Range PickRange(PerClass advantage, int size);

/// A short string that `MakeTable` reads back as `range`, in the order that players use: the pairs, then each high
/// card from the ace down, suited before offsuit. The pairs of `range` must run unbroken up to the aces.
std::string WriteRange(const pushfold::Range& range);

}  // namespace talvocar::tables
