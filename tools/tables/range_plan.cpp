/*
 * Draws up the list of ranges to be written, pairing each situation with the number of classes in
 * its range and, where one is fixed, its text. RangePlan goes through the ring sizes by ante
 * group, stack and seat, asking FixedRingText for each text, and then appends the heads-up rows,
 * which carry their own. Where the text is empty, make_ranges.cpp has the solver pick as many
 * classes as the size says. It prints in the order of the plan, so a change of order here reorders
 * its output.
 */
#include "tables/range_plan.h"

namespace talvocar::tables {
namespace {

using pushfold::AnteGroup;
using pushfold::Situation;
using enum AnteGroup;
using enum pushfold::Seat;

/// By group, stack - 1 and seat. Three rows go on to a ninth seat, which no screen shows.
constexpr int kRingSizes[4][pushfold::kMaxChartStack][pushfold::kRingSeatCount + 1] = {
    {
        {169, 139, 141, 143, 143, 133, 133, 125},
        {163, 93, 87, 81, 76, 65, 65, 62},
        {148, 85, 71, 63, 61, 59, 51, 50},
        {139, 77, 62, 62, 56, 51, 49, 43},
        {133, 75, 65, 58, 53, 48, 43, 40},
        {128, 74, 65, 53, 52, 43, 40, 35},
        {123, 75, 59, 54, 46, 40, 35, 31},
        {117, 72, 55, 49, 45, 36, 36, 29, 23},
        {112, 67, 55, 46, 38, 32, 32, 27, 23},
        {109, 63, 56, 45, 36, 31, 23, 21},
        {106, 62, 52, 38, 31, 26, 22, 19},
        {100, 63, 48, 37, 31, 26, 19, 15},
    },
    {
        {169, 169, 169, 169, 169, 169, 169, 169},
        {169, 150, 152, 143, 133, 134, 125, 125},
        {163, 119, 106, 97, 99, 89, 79, 76},
        {157, 100, 95, 81, 76, 65, 66, 62},
        {149, 93, 86, 71, 65, 60, 56, 52},
        {150, 94, 78, 68, 65, 58, 53, 48},
        {149, 88, 78, 65, 60, 53, 48, 43},
        {141, 87, 69, 62, 55, 51, 43, 40},
        {136, 84, 69, 59, 53, 46, 43, 36},
        {132, 85, 67, 60, 52, 43, 40, 32},
        {132, 81, 64, 54, 48, 41, 36, 31},
        {123, 81, 63, 55, 43, 38, 31, 30},
    },
    {
        {169, 169, 169, 169, 169, 169, 169, 169},
        {169, 158, 152, 152, 151, 144, 143, 134},
        {167, 141, 121, 105, 100, 101, 92, 87},
        {161, 119, 95, 89, 80, 76, 65, 67},
        {150, 95, 87, 77, 65, 65, 61, 54},
        {150, 94, 81, 68, 65, 59, 55, 50},
        {150, 96, 77, 66, 61, 56, 52, 47},
        {144, 89, 77, 65, 60, 53, 50, 43},
        {141, 89, 73, 63, 56, 50, 43, 38},
        {140, 86, 72, 59, 53, 48, 40, 35},
        {132, 85, 67, 57, 52, 43, 38, 34},
        {132, 81, 67, 56, 49, 43, 35, 31},
    },
    {
        {169, 169, 169, 169, 169, 169, 169, 169},
        {169, 168, 168, 167, 167, 167, 167, 157},
        {169, 151, 151, 144, 134, 125, 126, 113},
        {167, 141, 123, 104, 99, 98, 87, 81},
        {163, 119, 103, 99, 85, 77, 66, 67},
        {158, 106, 96, 83, 76, 65, 62, 58},
        {152, 101, 89, 77, 65, 62, 57, 54},
        {150, 96, 83, 72, 65, 58, 53, 48},
        {151, 97, 80, 69, 61, 56, 51, 43},
        {149, 97, 78, 67, 60, 53, 47, 43},
        {141, 90, 75, 64, 57, 51, 43, 38},
        {142, 89, 75, 60, 55, 50, 43, 40, 40},
    },
};

// One stack's two heads-up ranges, each as a class count and a text. In the last row, 33+ gives 12
// classes, A2s+ 12, A3o+ 11, K8s+ 5, K9o+ 4, Q9s+ 3, QTo+ 2 and JTs 1, which makes the call_size
// of 50. The solver neither picks nor checks these rows in make_ranges.cpp, so change a count and
// its text together.
struct HeadsUpRow {
  int call_size;
  int push_size;
  const char* call;
  const char* push;
};

/// By stack - 1.
constexpr HeadsUpRow kHeadsUpRows[] = {
    {169, 167, "2x+", "22+ 5x+ 42s+ 43o 32s"},
    {169, 163, "2x+", "22+ 8x+ 72s+ 73o+ 62s+ 63o+ 52s+ 53o+ 42s+ 32s"},
    {167, 148, "22+ 8x+ 72s+ 73o+ 62s+ 63o+ 5x+ 42s+ 43o 32s", "22+ Tx+ 92s+ 93o+ 82s+ 84o+ 73s+ 75o+ 63s+ 65o 53s+"},
    {146, 139, "22+ Tx+ 92s+ 95o+ 82s+ 85o+ 73s+ 75o+ 63s+ 65o 53s+ 43s",
     "22+ Jx+ T2s+ T3o+ 92s+ 95o+ 83s+ 85o+ 74s+ 76o 64s+ 53s+"},
    {123, 133, "22+ Qx+ J2s+ J3o+ T2s+ T6o+ 94s+ 96o+ 85s+ 87o 75s+ 65s",
     "22+ Jx+ T2s+ T5o+ 93s+ 96o+ 84s+ 86o+ 74s+ 76o 64s+ 53s+"},
    {107, 128, "22+ Qx+ J2s+ J6o+ T5s+ T7o+ 96s+ 98o 86s+",
     "22+ Qx+ J2s+ J4o+ T2s+ T6o+ 94s+ 97o+ 84s+ 86o+ 74s+ 76o 64s+ 53s+"},
    {92, 123, "22+ Kx+ Q2s+ Q5o+ J5s+ J8o+ T7s+ T8o+ 97s+",
     "22+ Qx+ J2s+ J6o+ T3s+ T7o+ 95s+ 97o+ 84s+ 87o 74s+ 76o 64s+ 53s+ 43s"},
    {87, 116, "22+ Kx+ Q2s+ Q7o+ J6s+ J8o+ T7s+ T9o 98s",
     "22+ Kx+ Q2s+ Q4o+ J2s+ J7o+ T4s+ T7o+ 95s+ 97o+ 85s+ 87o 74s+ 64s+ 53s+"},
    {79, 112, "22+ Ax+ K2s+ K4o+ Q4s+ Q8o+ J7s+ J9o+ T8s+ T9o 98s",
     "22+ Kx+ Q2s+ Q5o+ J2s+ J8o+ T5s+ T8o+ 95s+ 97o+ 85s+ 87o 74s+ 64s+ 53s+"},
    {71, 109, "22+ Ax+ K2s+ K6o+ Q6s+ Q8o+ J8s+ J9o+ T9s",
     "22+ Kx+ Q2s+ Q7o+ J3s+ J8o+ T5s+ T8o+ 95s+ 97o+ 85s+ 87o 74s+ 64s+ 53s+"},
    {68, 106, "22+ Ax+ K2s+ K6o+ Q7s+ Q9o+ J8s+ JTo T9s",
     "22+ Kx+ Q2s+ Q8o+ J4s+ J8o+ T5s+ T8o+ 95s+ 98o 85s+ 87o 74s+ 64s+ 53s+"},
    {61, 100, "22+ Ax+ K4s+ K8o+ Q8s+ Q9o+ J9s+ JTo",
     "22+ Ax+ K2s+ K3o+ Q2s+ Q8o+ J5s+ J9o+ T6s+ T8o+ 95s+ 98o 85s+ 87o 75s+ 64s+ 54s"},
    {59, 96, "22+ Ax+ K5s+ K8o+ Q8s+ QTo+ J9s+ JTo",
     "22+ Ax+ K2s+ K4o+ Q3s+ Q8o+ J5s+ J9o+ T6s+ T8o+ 96s+ 98o 85s+ 75s+ 64s+ 54s"},
    {55, 96, "22+ Ax+ K6s+ K8o+ Q9s+ QTo+ JTs",
     "22+ Ax+ K2s+ K5o+ Q4s+ Q9o+ J5s+ J8o+ T6s+ T8o+ 95s+ 98o 85s+ 87o 75s+ 64s+ 54s"},
    {52, 91, "33+ Ax+ K7s+ K9o+ Q9s+ QTo+ JTs",
     "22+ Ax+ K2s+ K6o+ Q4s+ Q9o+ J6s+ J9o+ T6s+ T8o+ 96s+ 98o 85s+ 75s+ 64s+ 54s"},
    {50, 87, "33+ A2s+ A3o+ K8s+ K9o+ Q9s+ QTo+ JTs",
     "22+ Ax+ K2s+ K7o+ Q5s+ Q9o+ J6s+ J9o+ T6s+ T9o 96s+ 98o 85s+ 75s+ 65s 54s"},
};

// Ties a text to one exact combination of ante group, stack and seat.
struct FixedRange {
  Situation situation;
  const char* text;
};

// The first match is used, so a situation should appear once. An entry replaces the solver's range
// in the output. From a stack of 6 it is also compared with the solver's pick, so adding one
// shifts the average by which make_ranges.cpp passes or fails. As an example of the notation, the
// no-ante entry for stack 10 and kHijack4 has six pairs, six suited aces, three offsuit aces,
// three suited kings, two suited queens and JTs: 21 classes, the last size in that row of
// kRingSizes.
constexpr FixedRange kFixedRanges[] = {
    {{kNoAnte, 1, kSmallBlind}, "2x+"},
    {{kNoAnte, 1, kButton}, "22+ Jx+ T2s+ T4o+ 92s+ 95o+ 84s+ 85o+ 74s+ 76o 63s+ 65o 53s+"},
    {{kNoAnte, 1, kCutoff}, "22+ Qx+ J2s+ J3o+ T2s+ T5o+ 92s+ 95o+ 83s+ 85o+ 73s+ 75o+ 63s+ 65o 53s+ 43s"},
    {{kNoAnte, 1, kHijack}, "22+ Qx+ J2s+ J3o+ T2s+ T5o+ 92s+ 95o+ 82s+ 85o+ 73s+ 75o+ 63s+ 65o 52s+ 43s"},
    {{kNoAnte, 1, kHijack1}, "22+ Qx+ J2s+ J3o+ T2s+ T6o+ 92s+ 96o+ 82s+ 85o+ 73s+ 75o+ 63s+ 65o 52s+ 54o 42s+"},
    {{kNoAnte, 1, kHijack2}, "22+ Kx+ Q2s+ Q3o+ J2s+ J5o+ T2s+ T6o+ 92s+ 96o+ 84s+ 86o+ 73s+ 76o 63s+ 65o 53s+ 43s"},
    {{kNoAnte, 1, kHijack3}, "22+ Kx+ Q2s+ Q3o+ J2s+ J6o+ T2s+ T6o+ 92s+ 96o+ 84s+ 86o+ 73s+ 76o 63s+ 65o 52s+ 43s"},
    {{kNoAnte, 1, kHijack4}, "22+ Kx+ Q2s+ Q4o+ J2s+ J7o+ T2s+ T7o+ 93s+ 97o+ 84s+ 86o+ 74s+ 76o 63s+ 53s+ 43s"},
    {{kNoAnte, 6, kHijack3}, "22+ A7s+ A5s-A3s ATo+ K9s+ KJo+ Q9s+ QJo J9s+ T9s"},
    {{kNoAnte, 8, kSmallBlind}, "22+ Kx+ Q2s+ Q3o+ J2s+ J7o+ T4s+ T7o+ 95s+ 97o+ 85s+ 87o 74s+ 64s+ 53s+"},
    {{kNoAnte, 10, kSmallBlind}, "22+ Ax+ Kx+ Q2s+ Q7o+ J3s+ J8o+ T5s+ T8o+ 95s+ 97o+ 85s+ 87o 74s+ 64s+ 53s+"},
    {{kNoAnte, 10, kButton}, "22+ Ax+ K6s+ KTo+ Q8s+ QTo+ J8s+ JTo T8s+ 97s+ 87s 76s"},
    {{kNoAnte, 10, kCutoff}, "22+ A2s+ A7o+ A5o K7s+ KTo+ Q8s+ QTo+ J8s+ JTo T8s+ 98s 87s"},
    {{kNoAnte, 10, kHijack}, "22+ A7s+ A5s-A3s ATo+ K8s+ KJo+ Q8s+ QJo J8s+ T8s+ 98s"},
    {{kNoAnte, 10, kHijack1}, "22+ A8s+ A5s-A4s ATo+ K9s+ KQo Q9s+ J9s+ T9s"},
    {{kNoAnte, 10, kHijack2}, "33+ A9s+ A5s AJo+ K9s+ KQo QTs+ J9s+ T9s"},
    {{kNoAnte, 10, kHijack3}, "55+ ATs+ AJo+ KTs+ QTs+ JTs"},
    {{kNoAnte, 10, kHijack4}, "99+ A9s+ A5s AJo+ KTs+ QTs+ JTs"},
    {{kNoAnte, 12, kHijack2}, "88+ 66 A9s+ A5s-A4s AJo+ KTs+ KQo QTs+ JTs"},
    {{kTen, 10, kSmallBlind}, "22+ Qx+ J2s+ J4o+ T2s+ T6o+ 93s+ 96o+ 84s+ 86o+ 74s+ 76o 63s+ 53s+ 43s"},
    {{kTen, 10, kButton}, "22+ Ax+ K2s+ K6o+ Q5s+ Q9o+ J7s+ J9o+ T6s+ T9o 96s+ 86s+ 75s+ 65s 54s"},
    {{kTen, 10, kCutoff}, "22+ Ax+ K5s+ KTo+ Q8s+ QTo+ J8s+ JTo T7s+ 97s+ 86s+ 76s 65s"},
    {{kTen, 10, kHijack}, "22+ A2s+ A4o+ K7s+ KTo+ Q8s+ QTo+ J8s+ JTo T8s+ 97s+ 87s 76s"},
    {{kTen, 10, kHijack1}, "22+ A2s+ A8o+ K7s+ KTo+ Q9s+ QJo J8s+ JTo T8s+ 98s 87s"},
    {{kTen, 10, kHijack2}, "22+ A7s+ A5s-A3s A9o+ K9s+ KJo+ Q9s+ QJo J9s+ T8s+ 98s"},
    {{kTen, 10, kHijack3}, "22+ A7s+ A5s-A4s ATo+ K9s+ KJo+ Q9s+ QJo J9s+ T9s 98s"},
    {{kTen, 10, kHijack4}, "22+ A9s+ ATo+ K9s+ KQo Q9s+ JTs T9s "},
};

// Goes from the particular to the general: a listed situation first, then the rules that cover
// many. The texts are string literals, so the returned view stays valid for the whole run.
std::string_view FixedRingText(Situation situation) {
  for (const FixedRange& fixed : kFixedRanges) {
    // This must come before the heads-up rows are tried. Without an ante, the small blind's ring
    // size differs from the heads-up push size at two stacks, 169 against 167 at stack 1 and 117
    // against 116 at stack 8, and both have entries in the list.
    if (fixed.situation == situation) return fixed.text;
  }
  if (situation.stack == 1) return "2X+";
  // Without an ante, the small blind plays as if heads-up.
  if (situation.group == kNoAnte && situation.seat == kSmallBlind) return kHeadsUpRows[situation.stack - 1].push;
  // Empty means that the solver must find the range. The two largest ante groups have no entries
  // in the list, so from stack 2 upwards they end here.
  return {};
}

}  // namespace

// The plan holds 387 ring ranges, from eight seats in each of 4 * 12 rows and three ninth seats,
// and then 32 heads-up ones.
std::vector<PlannedRange> RangePlan() {
  std::vector<PlannedRange> plan;
  for (const AnteGroup group : {kNoAnte, kTen, kTwelveAndAHalf, kTwenty}) {
    for (int stack = 1; stack <= pushfold::kMaxChartStack; ++stack) {
      int seat = 0;
      for (const int size : kRingSizes[IndexOf(group)][stack - 1]) {
        // The seat moves on with each column, even one that is skipped below, so that sizes and
        // seats stay in step.
        const Situation situation{group, stack, pushfold::SeatAt(seat++)};
        // Sizes left out at the end of a row are zero, and such a seat gets no entry.
        if (size > 0) plan.push_back({situation, size, FixedRingText(situation)});
      }
    }
  }
  int stack = 0;
  for (const HeadsUpRow& row : kHeadsUpRows) {
    // Raised before use, because rows count from 0 and stacks from 1: the first row is stack 1,
    // the sixteenth stack 16.
    ++stack;
    plan.push_back({{kHeadsUp, stack, kHeadsUpCaller}, row.call_size, row.call});
    plan.push_back({{kHeadsUp, stack, kHeadsUpPusher}, row.push_size, row.push});
  }
  return plan;
}

}  // namespace talvocar::tables
