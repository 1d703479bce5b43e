/*
 * Checks which hands the trainer asks for at a given level and situation. The first test compares
 * whole cells with lists written by hand, and the second walks through the full table and compares
 * it with what CalculHandTraining gives for the same range. Cells for which that rule finds
 * nothing must have been filled some other way, and their number is pinned.
 */
#include "pushfold/trainer/training_hands.h"

#include <gtest/gtest.h>

#include "pushfold/hand_names.h"

namespace talvocar::pushfold {
namespace {

using enum Level;
using enum AnteGroup;
using enum Seat;

// The level sets the distance from the border. Among the suited kings of the first situation kPro
// gets K6s and K5s, kReg K7s and K4s, kFish K8s and K3s: one rank further out on both sides at
// each step.
TEST(TrainingHands, LieAroundTheBordersOfTheRange) {
  const struct {
    Level level;
    Situation situation;
    const char* hands;
  } cases[] = {
      {kPro, {kNoAnte, 10, kButton}, "K6s K5s Q8s Q7s J8s J7s T8s T7s 97s 96s 87s 86s 76s 75s KTo K9o QTo Q9o JTo J9o"},
      {kReg, {kNoAnte, 10, kButton}, "K7s K4s Q9s Q6s J9s J6s T9s T6s 98s 95s 85s 74s KJo K8o QJo Q8o J8o"},
      {kFish, {kNoAnte, 10, kButton}, "K8s K3s QTs Q5s JTs J5s T5s 94s 84s 73s KQo K7o Q7o J7o"},
      // The fours and the threes are folded.
      {kPro, {kNoAnte, 10, kHijack3}, "ATs A9s KTs K9s QTs Q9s JTs J9s 54s 44 43s 33 AJo ATo 54o 44 43o 33"},
      {kReg, {kNoAnte, 10, kHijack3}, "AJs A8s KJs K8s QJs Q8s J8s 64s 43s 53s 32s AQo A9o 64o 43o 53o 32o"},
      {kFish, {kNoAnte, 10, kHijack3}, "AQs A7s KQs K7s Q7s J7s 42s AKo A8o 42o"},
      // The suited aces stop at the gap below A7s.
      {kFish, {kNoAnte, 6, kHijack3}, "A9s A4s KJs K6s QJs Q6s J6s T6s AQo A7o K8o Q8o"},
      // Ranges with hardly a border.
      {kFish, {kTwenty, 2, kButton}, "42s 43o 44"},
      {kReg, {kTwenty, 2, kHijack2}, "43o 53s"},
      {kPro, {kTwenty, 2, kHijack2}, "43o 42o"},
      {kPro, {kHeadsUp, 3, kHeadsUpCaller}, "42o 32o 32s 42s"},
  };
  const TrainingHandTable table = TrainingHandTable::InitTablesHandsTrainning(RangeTable::InitTables());
  // The names are compared as one text, so order and repetition count: 44 and 33 stand twice in
  // one of the kPro cells.
  for (const auto& [level, situation, hands] : cases) EXPECT_EQ(NamesOf(table.At(level, situation)), hands);
}

TEST(TrainingHands, EveryCellHoldsHandsAndOnlyBorderlessRangesAreFilled) {
  const RangeTable ranges = RangeTable::InitTables();
  const TrainingHandTable table = TrainingHandTable::InitTablesHandsTrainning(ranges);
  PerLevel<std::size_t> heads_up_hands{};
  int filled_ring_cells = 0;
  for (const Level level : kLevels) {
    for (const AnteGroup group : kAnteGroups) {
      for (int stack = 1; stack <= kMaxTrainingStack; ++stack) {
        for (int seat = 0; seat < SeatCount(group); ++seat) {
          const Situation situation{group, stack, SeatAt(seat)};
          const std::vector<TrainingHand>& cell = table.At(level, situation);
          // This is the rule's own result, without filling. It may be empty, whereas the cell may
          // not.
          const std::vector<TrainingHand> by_rule = CalculHandTraining(level, ranges.RangeOf(situation));
          EXPECT_FALSE(cell.empty()) << ranges.TextOf(situation);
          if (situation.heads_up()) {
            // Heads-up cells are compared by their total for each level only, so a change that
            // keeps the totals passes here.
            heads_up_hands[IndexOf(level)] += cell.size();
          } else if (by_rule.empty()) {
            ++filled_ring_cells;
          } else {
            EXPECT_EQ(cell, by_rule) << ranges.TextOf(situation);
          }
        }
      }
    }
  }
  EXPECT_EQ(heads_up_hands, (PerLevel<std::size_t>{160, 226, 290}));
  // A change to the ranges or to the rule can move this number even when no cell is empty.
  EXPECT_EQ(filled_ring_cells, 105);
}

}  // namespace
}  // namespace talvocar::pushfold
