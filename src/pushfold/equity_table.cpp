/*
 * Turns the stored rows, each keyed by a hand's name, into a grid, and shares into text.
 */
#include "pushfold/equity_table.h"

#include "pushfold/two_digits.h"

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
  // value() throws on a name that FromName refuses.
  for (const StoredEquity& stored : kStoredEquities) table[HandClass::FromName(stored.hand).value()] = stored.equity;
  return table;
}

std::string EquityText(Hundredths share) {
  std::string decimals = TwoDigits(share % 100);
  while (decimals.ends_with('0')) decimals.pop_back();
  // 170 keeps the decimal 7; 3700 keeps none, nor the point.
  return std::to_string(share / 100) + (decimals.empty() ? "" : ".") + decimals + "%";
}

}  // namespace talvocar::pushfold
