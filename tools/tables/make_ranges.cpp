// Writes src/pushfold/range_data.inc to the standard output, and to the standard error how close the solver comes to
// the ranges that are fixed. It fails if that is not close enough to trust the solver with the others.

#include <algorithm>
#include <cstdio>

#include "tables/equilibrium.h"
#include "tables/range_plan.h"
#include "tables/range_writer.h"

namespace talvocar::tables {
namespace {

using pushfold::Range;

/// Below this stack so many hands are nearly even that a miss says little.
constexpr int kLeastCheckedStack = 6;
constexpr int kMostMissed = 3;
constexpr double kMostMissedOnAverage = 2;

bool IsChecked(const PlannedRange& planned) {
  return !planned.fixed.empty() && !planned.situation.heads_up() && planned.situation.stack >= kLeastCheckedStack;
}

std::vector<Range> Solve(const std::vector<PlannedRange>& plan) {
  const Matchup heads_up = Matchup::HeadsUp();
  const ThreeWay three_way = ThreeWay::Sample();
  std::vector<Range> picks(plan.size());
  InParallel(static_cast<int>(plan.size()), [&](int, int job) {
    if (!plan[job].fixed.empty() && !IsChecked(plan[job])) return;
    picks[job] = PickRange(PushAdvantage(plan[job].situation, heads_up, three_way), plan[job].size);
  });
  return picks;
}

void PrintTable(const std::vector<PlannedRange>& plan, const std::vector<Range>& picks) {
  std::puts("// Written by talvocar-make-ranges; see docs/ranges.md.");
  std::puts("// {ante group, stack, range}: one line for each seat, from the small blind backwards.");
  for (std::size_t i = 0; i < plan.size(); ++i) {
    const auto& [situation, size, fixed] = plan[i];
    const std::string text = fixed.empty() ? WriteRange(picks[i]) : std::string(fixed);
    std::printf("{%d, %d, \"%s\"},%s\n", IndexOf(situation.group), situation.stack, text.c_str(),
                fixed.empty() ? "" : "  // fixed");
  }
}

/// Prints, and counts, the classes of a fixed range that the solver's own pick lacks.
int ReportMisses(const PlannedRange& planned, const Range& pick) {
  const Range fixed = pushfold::MakeTable(planned.fixed);
  int missed = 0;
  std::string names;
  for (const HandClass hand : kHandClasses) {
    if (!fixed[hand] || pick[hand]) continue;
    ++missed;
    names += " " + NameOf(hand);
  }
  const pushfold::Situation& situation = planned.situation;
  std::fprintf(stderr, "ante group %d, %2d BB, %-4s  missed %d of %3d %s\n", IndexOf(situation.group), situation.stack,
               std::string(SeatName(situation.seat, false)).c_str(), missed, planned.size, names.c_str());
  return missed;
}

bool IsCloseEnough(const std::vector<PlannedRange>& plan, const std::vector<Range>& picks) {
  int checked = 0;
  int total = 0;
  int worst = 0;
  for (std::size_t i = 0; i < plan.size(); ++i) {
    if (!IsChecked(plan[i])) continue;
    const int missed = ReportMisses(plan[i], picks[i]);
    ++checked;
    total += missed;
    worst = std::max(worst, missed);
  }
  const double average = static_cast<double>(total) / checked;
  std::fprintf(stderr, "%d fixed ranges: at most %d missed, %.2f on average\n", checked, worst, average);
  return worst <= kMostMissed && average <= kMostMissedOnAverage;
}

}  // namespace
}  // namespace talvocar::tables

int main() {
  using namespace talvocar::tables;
  const std::vector<PlannedRange> plan = RangePlan();
  const std::vector<Range> picks = Solve(plan);
  PrintTable(plan, picks);
  return IsCloseEnough(plan, picks) ? 0 : 1;
}
