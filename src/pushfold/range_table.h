#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "pushfold/range.h"
#include "pushfold/situation.h"

namespace talvocar::pushfold {

/// The ranges of one stack, by seat index.
struct RangeRow {
  /// As they are written, and shown.
  std::vector<std::string_view> RANGE;
  /// As they are read.
  std::vector<Range> TABLE;
};

/// Every range that the module teaches. docs/ranges.md tells where they come from.
class RangeTable {
 public:
  /// Parses the committed strings.
  static RangeTable InitTables();

  /// By stack - 1: 12 rows for a ring table, 16 heads-up.
  const std::vector<RangeRow>& rows(AnteGroup group) const { return groups_[IndexOf(group)]; }

  const Range& RangeOf(Situation situation) const { return RowOf(situation).TABLE.at(IndexOf(situation.seat)); }
  std::string_view TextOf(Situation situation) const { return RowOf(situation).RANGE.at(IndexOf(situation.seat)); }
  /// The number of classes that are played.
  int ReturnPourcentMain(Situation situation) const { return ClassCount(RangeOf(situation)); }

 private:
  RangeTable() = default;

  const RangeRow& RowOf(Situation situation) const { return rows(situation.group).at(situation.stack - 1); }

  std::array<std::vector<RangeRow>, kAnteGroups.size()> groups_;
};

}  // namespace talvocar::pushfold
