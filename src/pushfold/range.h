#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "pushfold/hand_class.h"

namespace talvocar::pushfold {

/// The classes that are played: true is a push (or a call), false a fold.
using Range = HandGrid<bool>;

/// Reads a range as players write it: the union of its blank-separated tokens, in either case.
///
///     77+  77    the pairs from sevens up (a lone pair too)     Kx+       every hand with a king or an ace
///     K9s+ K9o+  that kicker and the better ones                K9+       the same, suited and offsuit
///     T9s  T9o   one hand (T9 is T9o)                           A5s-A3s   the kickers from one down to the other
///
/// The higher rank comes first, and a span ends on a digit. Any other token is ignored.
Range MakeTable(std::string_view text);

/// The blank-separated words of `text`.
std::vector<std::string_view> TokensOf(std::string_view text);

int ClassCount(const Range& range);

/// The share of the 169 classes, cut (not rounded) to four characters: "0.59%", "37.2%", "100%".
std::string ShareText(int classes);

}  // namespace talvocar::pushfold
