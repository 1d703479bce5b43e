/*
 * Tests the rules of a patience round without a screen, by playing lists of places on the cards of
 * one seed. The helper keeps to the order that a round needs: take the offered card, place it,
 * score lines until none is left, then draw the next card unless the round is over. Places count
 * from 0, row by row, so place 12 is in row 2 and column 2. Totals in the record are running sums,
 * one for each scored line.
 */
#include "games/patience/round.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace talvocar::patience {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Plays whole turns on the cards of seed 1000: Jd 2h 9h Jc 2d, 3h Ad 5s 8d 7c, 4h 6s 9d 7d 7h, Kc Qc 8h Kd 3s, Qh...
struct Player {
  explicit Player(Variant variant) : round(variant) { round.DrawFirstCards(generator); }

  /// Returns the lines that the last placement scored.
  std::vector<Line> Place(const std::vector<int>& places) {
    std::vector<Line> scored;
    for (const int place : places) {
      EXPECT_TRUE(round.Accepts(place) && !round.over()) << place;
      offered.push_back(round.offer().front().id());
      round.Place(place);
      // Cleared on each turn, so that only the lines of the last placement are returned.
      scored.clear();
      while (const auto line = round.ScoreNextLine()) scored.push_back(line->places);
      // Drawn after scoring and not once the round is over, since there is no further turn to
      // offer a card for.
      if (!round.over()) round.NextCard(generator);
    }
    return scored;
  }
  void FillInOrder() {
    for (int place = 0; place < kPlaceCount; ++place) Place({place});
  }

  SeededGenerator generator{1000};
  Round round;
  std::vector<int> offered;
};

TEST(PatienceLines, ShowTheLabelAndPointsOfEachHand) {
  std::vector<std::string> texts;
  for (int index = 0; index < kCategoryCount; ++index) texts.push_back(LineText(static_cast<Category>(index)));
  EXPECT_THAT(texts,
              ElementsAre("Straight Flush : 1000 Points", "4 of the kind : 700 Points", "Full House : 500 Points",
                          "Flush : 150 Points", "Straight : 250 Points", "3 of the kind : 100 Points",
                          "2 pair : 50 Points", "1 Pair : 20 Points", "High Card : 0 Points"));
}

TEST(PatienceRound, ASeedOffersTheSameCardsHoweverTheyArePlayed) {
  Player classic(Variant::kClassic);
  classic.FillInOrder();
  Player replace(Variant::kReplace);
  // Twenty-five cards on one place fill no line, yet the draws must match those of a full classic
  // grid: a card never depends on where the earlier ones went.
  replace.Place(std::vector<int>(kPlaceCount, 7));
  EXPECT_EQ(replace.offered, classic.offered);

  classic.offered.resize(21);
  EXPECT_THAT(classic.offered,
              ElementsAre(36, 1, 8, 49, 27, 2, 39, 17, 33, 45, 3, 18, 34, 32, 6, 51, 50, 7, 38, 15, 11));
}

TEST(PatienceRound, ClassicScoresEachLineOnceAndEndsWithTenTotals) {
  Player player(Variant::kClassic);
  // The last of these, place 20, completes column 0, so five lines have scored: 50, 50 + 0, 50 +
  // 20, 70 + 20 and 90 + 0.
  for (int place = 0; place < 21; ++place) player.Place({place});
  // Two pair, nothing, sevens, kings, and nothing in the first column.
  EXPECT_THAT(player.round.record().totals, ElementsAre(50, 50, 70, 90, 90));
  EXPECT_FALSE(player.round.Accepts(20));
  // Its row has scored, but classic has no locks; a place there is closed simply because it holds
  // a card.
  EXPECT_FALSE(player.round.CardsIsLock(0));

  player.Place({21, 22, 23, 24});
  EXPECT_TRUE(player.round.over());
  EXPECT_EQ(player.round.record().totals.size(), 10U);
}

TEST(PatienceRound, ACardThatCompletesTwoLinesScoresTheRowFirst) {
  Player player(Variant::kClassic);
  EXPECT_THAT(player.Place({10, 11, 13, 14, 2, 7, 17, 22}), IsEmpty());
  // Place 12 is where both lines cross, so a single placement has to yield two lines, in this
  // order.
  EXPECT_THAT(player.Place({12}), ElementsAre(Line{10, 11, 12, 13, 14}, Line{2, 7, 12, 17, 22}));
}

TEST(PatienceRound, ReplaceCoversACardUntilItsLineIsScored) {
  Player player(Variant::kReplace);
  player.Place({1, 6, 11, 1, 7, 16, 21});  // the jack of clubs covers the jack of diamonds
  EXPECT_EQ(player.round.record().grid[1], Card(49));
  EXPECT_EQ(player.round.cards_left(), 28);
  for (int place = 0; place < kPlaceCount; ++place) {
    // Place 21 completed column 1, which closes it. Place 7 holds a card but belongs to no full
    // line, so it stays open like the empty places.
    EXPECT_EQ(player.round.Accepts(place), ColumnOf(place) != 1) << place;
  }
}

TEST(PatienceRound, ReplaceEndsWithAFullGridOrWithItsLastCard) {
  Player full(Variant::kReplace);
  full.FillInOrder();
  EXPECT_TRUE(full.round.over());
  EXPECT_EQ(full.round.cards_left(), 10);

  Player wasteful(Variant::kReplace);
  wasteful.Place({0, 1, 2, 3, 4});
  // Five cards and thirty more make 35, the whole supply of this variant, while the grid still has
  // gaps.
  wasteful.Place(std::vector<int>(30, 24));
  EXPECT_TRUE(wasteful.round.over());
  std::vector<double> grid = {36, 1, 8, 49, 27};
  grid.resize(kPlaceCount);
  // Each card on place 24 covered the one before, so only the last one offered is in the record;
  // the gaps are written as 0.
  grid.back() = wasteful.offered.back();
  EXPECT_EQ(wasteful.round.record().ToRows(), (GameRecord{grid, {50}}));
}

}  // namespace
}  // namespace talvocar::patience
