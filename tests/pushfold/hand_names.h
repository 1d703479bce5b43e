#pragma once

#include <string>
#include <vector>

#include "pushfold/range.h"

namespace talvocar::pushfold {

inline HandClass Hand(std::string_view name) { return HandClass::FromName(name).value(); }

/// "AA AKs AKo".
inline std::string NamesOf(const std::vector<HandClass>& hands) {
  std::string names;
  for (const HandClass hand : hands) names += (names.empty() ? "" : " ") + NameOf(hand);
  return names;
}

/// The classes that `range` plays, or folds, row by row.
inline std::string NamesOf(const Range& range, bool played = true) {
  std::vector<HandClass> hands;
  for (const HandClass hand : kHandClasses) {
    if (range[hand] == played) hands.push_back(hand);
  }
  return NamesOf(hands);
}

}  // namespace talvocar::pushfold
