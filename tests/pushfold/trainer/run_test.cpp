#include "pushfold/trainer/run.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace talvocar::pushfold {
namespace {

using enum Level;
using enum AnteGroup;
using enum Seat;

/// How often each hand comes among `count` that the run deals next.
std::map<int, int> CountNext(Run& run, std::size_t count, Chance& chance) {
  std::map<int, int> times;
  while (count-- > 0) ++times[run.Next(chance).hand.index()];
  return times;
}

TEST(TrainerList, HoldsExactlyTheChosenSituations) {
  const TrainingHandTable table = TrainingHandTable::InitTablesHandsTrainning(RangeTable::InitTables());
  const TrainingChoices choices{.stacks = {false, true, false, false, false, false, false, false, false, true},
                                .positions = {false, true, false, false, false, false, false, true},
                                .antes = {false, true, false, true},
                                .heads_up_seats = {true, false}};
  const auto hands_of = [&](std::initializer_list<AnteGroup> groups, std::initializer_list<Seat> seats) {
    std::vector<QuizHand> hands;
    for (const AnteGroup group : groups) {
      for (const int stack : {2, 10}) {
        for (const Seat seat : seats) {
          for (const HandClass hand : table.At(kPro, {group, stack, seat}))
            hands.push_back({{group, stack, seat}, hand});
        }
      }
    }
    return hands;
  };
  EXPECT_EQ(SelectHands(table, kPro, choices, false), hands_of({kTen, kTwenty}, {kSmallBlind, kHijack3}));
  EXPECT_EQ(SelectHands(table, kPro, choices, true), hands_of({kHeadsUp}, {kHeadsUpCaller}));
  EXPECT_EQ(SelectHands(table, kFish, {}, true).size(), 160);
}

TEST(TrainerList, AsksEveryHandOnceThenEquallyOftenAndStartsAfreshWhenUsedUp) {
  Chance chance(7);
  std::vector<QuizHand> selection;
  for (const HandClass hand : kHandClasses) selection.push_back({{}, hand});
  pushfold::Run run(selection);
  for (int list = 0; list < 2; ++list) {
    EXPECT_EQ(CountNext(run, selection.size(), chance).size(), selection.size());
    const std::map<int, int> repeats = CountNext(run, NbHands - selection.size(), chance);
    EXPECT_EQ(repeats.size(), selection.size());
    for (const auto& [hand, times] : repeats) EXPECT_TRUE(times == 58 || times == 59) << hand << ": " << times;
  }

  const std::vector<QuizHand> list = GenerateHandsLists(selection, chance);
  EXPECT_FALSE(std::equal(selection.begin(), selection.end(), list.begin()));
  EXPECT_FALSE(std::equal(list.begin(), list.begin() + kHandClassCount, list.begin() + kHandClassCount));
  EXPECT_TRUE(GenerateHandsLists({}, chance).empty());
}

TEST(TrainerDeal, SeatsEnoughVillainsAndNoneShorterThanTheHero) {
  const struct {
    Situation situation;
    std::set<std::size_t> villains;
  } cases[] = {
      {{kNoAnte, 5, kSmallBlind}, {2, 3}},  {{kNoAnte, 5, kButton}, {2, 3, 4}}, {{kTen, 5, kHijack}, {4, 5, 6}},
      {{kTen, 5, kHijack2}, {6, 7}},        {{kTwenty, 5, kHijack3}, {7}},      {{kHeadsUp, 5, kHeadsUpCaller}, {1}},
      {{kHeadsUp, 5, kHeadsUpPusher}, {1}},
  };
  Chance chance(7);
  std::set<int> stacks;
  for (const auto& [situation, villains] : cases) {
    std::set<std::size_t> counts;
    for (int deal = 0; deal < 200; ++deal) {
      const std::vector<int> drawn = DrawVillainStacks(situation, chance);
      counts.insert(drawn.size());
      stacks.insert(drawn.begin(), drawn.end());
    }
    EXPECT_EQ(counts, villains);
  }
  EXPECT_EQ(*stacks.begin(), 10);
  EXPECT_EQ(*stacks.rbegin(), 110);
}

TEST(TrainerDeal, TheCardsAreOfTheClassAsked) {
  Chance chance(7);
  for (const HandClass hand : kHandClasses) {
    const auto [high, low] = DrawCards(hand, chance);
    EXPECT_NE(high, low);
    EXPECT_GE(high.rank(), low.rank());
    EXPECT_EQ(NameOf(HandClass(high, low)), NameOf(hand));
  }
}

}  // namespace
}  // namespace talvocar::pushfold
