#include "pushfold/equity_table.h"

namespace talvocar::pushfold {
namespace {

struct StoredEquity {
  const char* hand;
  Equity equity;
};

constexpr StoredEquity kStoredEquities[] = {
#include "pushfold/equity_data.inc"
};

}  // namespace

EquityTable CreateTablePeflop() {
  EquityTable table;
  for (const StoredEquity& stored : kStoredEquities) table[HandClass::FromName(stored.hand).value()] = stored.equity;
  return table;
}

std::string EquityText(Hundredths share) {
  std::string decimals = std::to_string(100 + share % 100).substr(1);
  while (decimals.ends_with('0')) decimals.pop_back();
  return std::to_string(share / 100) + (decimals.empty() ? "" : ".") + decimals + "%";
}

}  // namespace talvocar::pushfold
