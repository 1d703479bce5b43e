#include "pushfold/range_table.h"

namespace talvocar::pushfold {
namespace {

struct StoredRange {
  int group;
  int stack;
  const char* text;
};

/// Within a group the stacks rise, and within a stack the seats.
constexpr StoredRange kStoredRanges[] = {
#include "pushfold/range_data.inc"
};

}  // namespace

RangeTable RangeTable::InitTables() {
  RangeTable table;
  for (const StoredRange& stored : kStoredRanges) {
    std::vector<RangeRow>& rows = table.groups_[stored.group];
    rows.resize(stored.stack);
    rows.back().RANGE.emplace_back(stored.text);
    rows.back().TABLE.push_back(MakeTable(stored.text));
  }
  return table;
}

}  // namespace talvocar::pushfold
