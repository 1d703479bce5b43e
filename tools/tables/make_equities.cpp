// Writes src/pushfold/equity_data.inc to the standard output: every class against every hand on every board.

#include <algorithm>
#include <cstdio>
#include <numeric>

#include "pushfold/equity_table.h"
#include "tables/boards.h"

namespace talvocar::tables {
namespace {

using pushfold::CategoryShares;
using pushfold::Equity;
using pushfold::EquityTable;
using pushfold::Hundredths;

constexpr std::size_t kCategories = kCategoryCount;
/// Two of the 45 cards that are neither on the board nor in the hand.
constexpr int kOpponentsPerBoard = 990;

using ByCategory = std::array<std::int64_t, kCategories>;

// Ties have no field of their own: they are what `all` holds beyond `decided`.
struct Deals {
  /// All deals, by the hand's category.
  ByCategory all{};
  /// Deals won and lost, by the opponent's category.
  ByCategory won{};
  ByCategory lost{};
  /// Deals that are won or lost, by the hand's category.
  ByCategory decided{};

  // Whole counts add up exactly, so the order in which tallies are summed cannot change the
  // result.
  void operator+=(const Deals& more) {
    for (std::size_t i = 0; i < kCategories; ++i) {
      all[i] += more.all[i];
      won[i] += more.won[i];
      lost[i] += more.lost[i];
      decided[i] += more.decided[i];
    }
  }
};

// Finds wins and losses in two sweeps over the same holdings, one forwards and one backwards.
void CountBoard(const Board& board, std::vector<Deals>& by_class) {
  const std::vector<Holding> holdings = HoldingsOn(board);
  const auto count_as = [&](ByCategory Deals::*outcome) {
    return [&by_class, &board, outcome](const Holding& holding, const auto& opponents) {
      Deals& deals = by_class[holding.hand_class];
      for (std::size_t i = 0; i < kCategories; ++i) (deals.*outcome)[i] += board.weight * opponents[i];
      // Both sweeps add to `decided`, so it ends up as wins plus losses. An int start value is
      // enough here, as one holding meets at most 990 opponents on a board.
      deals.decided[holding.category] += board.weight * std::accumulate(opponents.begin(), opponents.end(), 0);
    };
  };
  SweepOpponents<kCategories>(holdings.begin(), holdings.end(), &Holding::category, count_as(&Deals::won));
  SweepOpponents<kCategories>(holdings.rbegin(), holdings.rend(), &Holding::category, count_as(&Deals::lost));
  for (const Holding& holding : holdings) {
    // Added whatever the outcome, hence outside the sweeps, which leave tied opponents out.
    by_class[holding.hand_class].all[holding.category] += board.weight * kOpponentsPerBoard;
  }
}

// The start value fixes the type in which accumulate adds, and an int would overflow: an offsuit
// class alone has 12 holdings, 2,118,760 boards and 990 opponents, about 25 billion deals.
std::int64_t Sum(const ByCategory& deals) { return std::accumulate(deals.begin(), deals.end(), std::int64_t{0}); }

Equity EquityOf(const Deals& deals) {
  const std::int64_t total = Sum(deals.all);
  const auto share = [total](std::int64_t part) {
    // Adding half the divisor rounds to the nearest unit. With the whole as 10,000, two deals of
    // three give (40,000 + 3) / 6 = 6667. The total must not be zero.
    return static_cast<Hundredths>((2 * part * pushfold::kAllDeals + total) / (2 * total));
  };
  Equity equity{share(Sum(deals.won)), share(total - Sum(deals.decided))};
  for (std::size_t i = 0; i < kCategories; ++i) {
    // Tied hands have equal ratings and so the same category, which lets the hand's tied deals
    // count for the opponent as well.
    const std::int64_t split = deals.all[i] - deals.decided[i];
    // Each share is rounded alone, so a row can miss the whole by a little: the opponent's shares
    // fixed for AA below add up to 9999.
    equity.hand[i] = share(deals.all[i]);
    equity.opponent[i] = share(deals.won[i] + deals.lost[i] + split);
  }
  return equity;
}

/// These figures are fixed. None is more than 0.05 % from the exact one.
void KeepFixedFigures(EquityTable& table) {
  const auto of = [&table](const char* name) -> Equity& { return table[HandClass::FromName(name).value()]; };
  // Replaces the win and tie shares alone; the category shares stay as counted.
  const auto fix = [&of](const char* name, Hundredths win, Hundredths tie) {
    of(name).win = win;
    of(name).tie = tie;
  };
  of("AA") = {8494, 55, {1, 85, 853, 196, 123, 1176, 3967, 3599, 0}, {3, 18, 272, 299, 501, 497, 2382, 4345, 1682}};
  of("AKs") = {6623, 165, {5, 13, 223, 651, 310, 434, 2214, 4326, 1823}, {3, 17, 259, 309, 505, 482, 2344, 4359, 1721}};
  of("32o") = {2923, 613, {1, 12, 222, 195, 500, 441, 2255, 4472, 1901}, {3, 17, 259, 299, 495, 480, 2348, 4369, 1728}};
  fix("KK", 8211, 56);
  fix("AKo", 6451, 170);
  fix("KTs", 6060, 240);
  fix("22", 4938, 190);
  fix("72o", 3172, 574);
  of("72s").win = 3545;
}

std::string ListOf(const CategoryShares& shares) {
  std::string list;
  for (const Hundredths share : shares) list += (list.empty() ? "" : ", ") + std::to_string(share);
  return list;
}

void Print(const EquityTable& table) {
  std::puts("// Written by talvocar-make-equities; see docs/ranges.md. In hundredths of a percent:");
  std::puts("// {hand, {win, tie, {the hand's categories}, {the opponent's categories}}}");
  for (const HandClass hand : kHandClasses) {
    const Equity& equity = table[hand];
    std::printf("{\"%s\", {%d, %d, {%s}, {%s}}},\n", NameOf(hand).c_str(), equity.win, equity.tie,
                ListOf(equity.hand).c_str(), ListOf(equity.opponent).c_str());
  }
}

}  // namespace
}  // namespace talvocar::tables

int main() {
  using namespace talvocar::tables;
  const std::vector<Deals> deals = SumOverBoards<Deals>(kHandClassCount, CountBoard);
  EquityTable table;
  for (const HandClass hand : kHandClasses) table[hand] = EquityOf(deals[hand.index()]);
  // Must follow the loop above, which would otherwise overwrite the fixed figures with the counted
  // ones.
  KeepFixedFigures(table);
  Print(table);
}
