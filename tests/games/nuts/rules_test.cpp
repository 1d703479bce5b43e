/*
 * Pins the rules of the nuts game with fixed numbers: what a seed deals, how cards and seconds
 * change from hand to hand, which five cards are best and how a champion's answers are stored. The
 * cases are linked: the second seeded deal returns as a case for the best five, and the first five
 * cards of the first deal are the answer in the record test. A record row holds the card count,
 * the time and the card ids, and a time of -1 marks a hand without an answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "games/cards/card_literal.h"
#include "games/cards/nuts.h"
#include "games/nuts/answer.h"
#include "games/nuts/deal.h"
#include "games/nuts/record.h"
#include "games/nuts/schedule.h"

namespace talvocar::nuts {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(NutsDeal, Seed1000DealsTheSamePlacesAndCardsEverywhere) {
  SeededGenerator generator{1000};
  const Deal first = GenereListeCartes(6, generator);
  EXPECT_THAT(first.places, ElementsAre(13, 0, 2, 18, 9, 15));
  EXPECT_EQ(first.cards, CardsNamed("5s 8d 7c 4h 6s Jc"));
  // The generator runs on, so this deal also depends on how many numbers the first one drew. The
  // seven of clubs is in both, so the second deal starts from a whole deck.
  const Deal second = GenereListeCartes(6, generator);
  EXPECT_THAT(second.places, ElementsAre(12, 11, 2, 18, 13, 15));
  EXPECT_EQ(second.cards, CardsNamed("Qc 8h Kd 7c 3s Qh"));
}

TEST(NutsDeal, AFullTableUsesEveryPlaceOnceEvenWhenADrawNamesNone) {
  // From the last seed, a second try draws the generator's greatest value.
  for (const int seed : {1000, -7, 1040665357}) {
    SeededGenerator generator{seed};
    const Deal deal = GenereListeCartes(kPlaceCount, generator);
    for (int place = 0; place < kPlaceCount; ++place) EXPECT_EQ(std::ranges::count(deal.places, place), 1) << seed;
  }
}

TEST(NutsSchedule, CardsGrowThenTimeShrinks) {
  // Up to hand 34 the time is the card count plus 25 seconds. From hand 35 it loses a second every
  // four hands: (131 - 35) / 4 = 24 steps bring 44 down to 20.
  const struct {
    int first_hand, last_hand, cards, seconds;
    Step step;
  } stretches[] = {
      {1, 1, 6, 31, Step::kNone},         {2, 7, 9, 34, Step::kLevelUp},      {8, 15, 12, 37, Step::kLevelUp},
      {16, 20, 14, 39, Step::kLevelUp},   {21, 25, 16, 41, Step::kLevelUp},   {26, 30, 18, 43, Step::kLevelUp},
      {31, 34, 20, 45, Step::kLevelUp},   {35, 38, 20, 44, Step::kSpeedUp},   {39, 42, 20, 43, Step::kSpeedUp},
      {131, 134, 20, 20, Step::kSpeedUp}, {135, 135, 20, 19, Step::kSpeedUp}, {136, 138, 20, 20, Step::kNone},
      {139, 139, 20, 19, Step::kSpeedUp},
  };
  EXPECT_EQ(CardsIn(0), 6);
  EXPECT_EQ(TimeFor(0), 30s);
  for (const auto& stretch : stretches) {
    for (int hand = stretch.first_hand; hand <= stretch.last_hand; ++hand) {
      EXPECT_EQ(CardsIn(hand), stretch.cards) << hand;
      EXPECT_EQ(TimeFor(hand).count(), stretch.seconds) << hand;
      // Hand 136 goes back up from 19 to 20 seconds, and that change is not announced as a step.
      EXPECT_EQ(StepBefore(hand), hand == stretch.first_hand ? stretch.step : Step::kNone) << hand;
    }
  }
}

TEST(NutsReveal, NamesOneBestFiveAndLightsWhatCouldStandIn) {
  const struct {
    const char *table, *best, *also_lit;
  } cases[] = {
      {"Ah Kh 9h 7h 3h Ac Kc 9c 7c 3c", "Ac Kc 9c 7c 3c", ""},
      {"2d 3c 3h 4s 5d Ad As", "5d 4s 3c 2d Ad", ""},
      {"9h 9s Kd 9d 9c Kh", "9h 9s 9d 9c Kd", ""},
      {"Qh Kh Qs Ks Qd Kd 2c", "Kh Ks Kd Qh Qs", "Qd"},
      {"4h 9h Kh 4s 9s Ks 2c", "Kh Ks 9h 9s 4h", "4s"},
      {"Qc 8h Kd 7c 3s Qh", "Qc Qh Kd 8h 7c", ""},
  };
  for (const auto& c : cases) {
    const auto table = CardsNamed(c.table);
    EXPECT_THAT(BestFive(table), ElementsAreArray(CardsNamed(c.best))) << c.table;
    // The third queen beside three kings and the second four beside two higher pairs are lit too,
    // but an equal flush in another suit or a second king beside four nines is not.
    EXPECT_EQ(RevealedCards(table), CardSet(CardsNamed(c.best)) | CardSet(CardsNamed(c.also_lit))) << c.table;
  }
}

TEST(NutsRecord, TheChampionAnswersEveryRowButHisLast) {
  const Answer answer{2.5s, {Card(17), Card(33), Card(45), Card(3), Card(18)}};
  const auto won = WonRow(6, answer);
  EXPECT_THAT(won, ElementsAre(6, 2.5, 17, 33, 45, 3, 18));

  const GameRecord record = {won, {6, -1, 0}, won, won};
  const Answer read = ChampionAnswer(record, 2).value();
  EXPECT_EQ(read.time, answer.time);
  EXPECT_EQ(read.five, answer.five);
  // Hands count from 0 here: row 1 has no answer, row 3 is the last and row 4 does not exist.
  for (const int hand : {1, 3, 4}) EXPECT_FALSE(ChampionAnswer(record, hand)) << hand;
  EXPECT_FALSE(ChampionAnswer({}, 0));
}

TEST(NutsRecord, AShortRecordIsSoundAndABrokenRowIsNot) {
  constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_TRUE(IsSound({}));
  EXPECT_TRUE(IsSound({{6, 0, 1, 2, 3, 4, 52}, {6, 900, 1, 2, 3, 4, 5}, {9, -1, 0}}));
  const GameRecord broken = {
      {0},
      {6, 2},
      {6, 2, 1, 2, 3, 4},
      {6, -2, 1, 2, 3, 4, 5},
      {6, kNan, 1, 2, 3, 4, 5},
      {kNan, -1, 0},
      {6, 2, 0, 2, 3, 4, 5},
      {6, 2, 1, 2, 3, 4, 53},
      {6, 2, 1, 2, 3.5, 4, 5},
      {6, 2, 1, 2, 1e300, 4, 5},
  };
  // The sound row behind it keeps the broken one from being the last. A value such as 1e300 has to
  // be refused before it is converted, since a double outside the range of an integer has no
  // defined conversion.
  for (const auto& row : broken) EXPECT_FALSE(IsSound({row, {6, -1, 0}})) << testing::PrintToString(row);
}

}  // namespace
}  // namespace talvocar::nuts
