/*
 * Checks the rules of the dealer game without playing it on a screen: points, pace, dealing, a
 * champion's record, the display of the winning five and the choice of opponents. HandOf builds a
 * hand from card names for the tests that need a known winner. PlanWinningDisplay says which hole
 * cards take which board places, and SpotsOf turns such a plan into centers and scales. Each
 * Chance starts from a fixed seed, so the draws are repeatable.
 */
#include "games/dealer/dealer_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <set>

#include "games/cards/card_literal.h"
#include "games/dealer/dealer_test.h"
#include "games/dealer/opponents.h"
#include "games/dealer/winning_display.h"
#include "online/game_record.h"

namespace talvocar::dealer {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::UnorderedElementsAre;

Hand HandOf(std::string_view board, const std::vector<std::string_view>& seats, PokerVariant variant) {
  Hand hand;
  std::ranges::copy(CardsNamed(board), hand.deal.TFlop.begin());
  for (std::size_t seat = 0; seat < seats.size(); ++seat) {
    std::ranges::copy(CardsNamed(seats[seat]), hand.deal.THand[seat].begin());
  }
  // The showdown is judged from the deal, so all cards must be in place first.
  hand.showdown = EvalHOLDEM(hand.deal, static_cast<int>(seats.size()), variant);
  return hand;
}

TEST(Points, KeepEveryRoundingOfTheFormula) {
  // A width of 632 is worth 100 points before the multiplier, so 158 gives 25, and an empty bar
  // still scores 1.
  EXPECT_EQ(PointsFor(632, 1, 2, 30s), 100);  // a multiplier below 1 is raised
  EXPECT_EQ(PointsFor(158, 1, 2, 30s), 25);
  EXPECT_EQ(PointsFor(0, 1, 2, 30s), 1);
  EXPECT_EQ(PointsFor(632, 0, 6, 30s), 133);
  EXPECT_EQ(PointsFor(316, 56, 4, 8s), 989);  // 50 x 19.8 falls just short of 990
  EXPECT_EQ(PointsFor(632, 57, 4, 8s), 2000);
}

TEST(DealerPace, TheServerSetsOnlyTheLastStepAndTheFloor) {
  const auto pace = [](PokerVariant variant, int seats, const RunState& server) {
    const Pace found = PaceFor(variant, seats, server);
    return std::vector{found.goTotalTime.count(), found.FasterParam.count(), found.MaxSpeed.count()};
  };
  // An empty RunState leaves the built-in step and floor in force.
  EXPECT_THAT(pace(PokerVariant::kHoldem, 4, {}), ElementsAre(30, 0.7, 8));
  EXPECT_THAT(pace(PokerVariant::kOmaha, 2, {}), ElementsAre(45, 4, 20));
  EXPECT_THAT(pace(PokerVariant::kOmaha, 4, {}), ElementsAre(45, 0.3, 20));

  const RunState server{.MAXSPEED_HE = 6, .MAXSPEED_OM = 15, .PASMAX_HE = 1.5, .PASMAX_OM = 0.5};
  EXPECT_THAT(pace(PokerVariant::kHoldem, 4, server), ElementsAre(30, 1.5, 6));
  // At three seats the step stays 1 although the server sends 0.5; only the server's floor of 15
  // applies.
  EXPECT_THAT(pace(PokerVariant::kOmaha, 3, server), ElementsAre(45, 1, 15));
  EXPECT_THAT(pace(PokerVariant::kOmaha, 4, server), ElementsAre(45, 0.5, 15));
}

TEST(DealerHand, ADealInWhichTheBoardPlaysIsNeverShown) {
  SeededGenerator generator{1134};
  // With this seed the board plays in the first deal drawn, so DealHand has to go on and return
  // the second.
  const Hand hand = DealHand(generator, 2, PokerVariant::kHoldem);
  EXPECT_THAT(hand.deal.TFlop, ElementsAreArray(CardsNamed("Qs Qh Td 6d 2c")));
  EXPECT_THAT(hand.showdown.NumWinningHand(), ElementsAre(0));
}

TEST(DealerHand, AForcedMissFindsALoserUnlessAllSeatsTie) {
  Chance chance(1);
  const Hand split = HandOf("2h 7s 9d Jc 4h", {"As Kc", "3c 5d", "Ad Kh"}, PokerVariant::kHoldem);
  // Seats 0 and 2 share the pot with ace and king, so every one of the 20 draws must name seat 1.
  for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(DrawLosingSeat(split.showdown, 3, chance), 1);
  const Hand tie = HandOf("2h 7s 9d Jc 4h", {"As Kc", "Ad Kh"}, PokerVariant::kHoldem);
  EXPECT_EQ(DrawLosingSeat(tie.showdown, 2, chance), std::nullopt);
}

TEST(DealerRecord, OnlyRowsThatAGameCanWriteAreSound) {
  // A row gives two to four seats, the seat tapped, from 1 up to that number, and the seconds. No
  // tap, -1, requires a time of -1 as well, while a tap may stand beside a time of -1. A time far
  // beyond any limit, such as 900, is accepted.
  for (const char* sound : {"", "[2,1,0][3,3,2.5][4,-1,-1]", "[2,2,900]", "[2,1,-1]"}) {
    EXPECT_TRUE(IsSoundRecord(DecodeDataPartieString(sound))) << sound;
  }
  // One bad row spoils the whole record, as the last case shows.
  for (const char* unsound : {"[1,1,1]", "[5,1,1]", "[2.5,1,1]", "[2,3,1]", "[2,0,1]", "[2,1.5,1]", "[2,-1,1]",
                              "[2,9,-1]", "[2,1,-2]", "[2,1,x]", "[x,1,1]", "[2,1]", "[2,1,1][2,x,1]"}) {
    EXPECT_FALSE(IsSoundRecord(DecodeDataPartieString(unsound))) << unsound;
  }
}

TEST(WinningDisplay, TheWinnersCardsTakeThePlacesOfThoseThatDoNotPlay) {
  struct Case {
    const char* about;
    PokerVariant variant;
    std::string_view board;
    std::vector<std::string_view> seats;
    std::vector<Substitution> expected;
  };
  // A substitution names the seat, its hole card and the board place, each from 0, with later
  // seats first. In the first case seat 0's second card, Ad, takes place 2 from 9h. Hold'em keeps
  // a board card whose rank a hole card only repeats, but Omaha must play two hole cards, so there
  // 9c replaces 9h.
  const Case cases[] = {
      {"one kicker", PokerVariant::kHoldem, "Jd 2h 9h Jc 2d", {"3h Ad", "7c 4h"}, {{0, 1, 2}}},
      {"a straight keeps the board's nine", PokerVariant::kHoldem, "9h 8s 7d 6h 2c", {"Ac Kd", "9c Ts"}, {{1, 1, 4}}},
      {"of a paired rank the first stays", PokerVariant::kHoldem, "9h 9s 7d 6h 8c", {"Ts Td", "Ac Kd"}, {{0, 0, 1}}},
      {"a split pot",
       PokerVariant::kHoldem,
       "2h 7s 9d Jc 4h",
       {"As Kc", "Kh Ad"},
       {{1, 0, 0}, {1, 1, 4}, {0, 0, 0}, {0, 1, 4}}},
      {"Omaha plays two",
       PokerVariant::kOmaha,
       "9h 8s 7d 6h 2c",
       {"Kc 9c Kd Ts", "Ac Ad 3s 3d"},
       {{0, 1, 0}, {0, 3, 4}}},
  };
  for (const Case& each : cases) {
    const WinningDisplay display = PlanWinningDisplay(HandOf(each.board, each.seats, each.variant), each.variant);
    EXPECT_EQ(display.substitutions, each.expected) << each.about;
    std::array plays = {true, true, true, true, true};
    // Winners of a split pot can free the same place, which then is simply cleared twice.
    for (const Substitution& substitution : each.expected) plays.at(substitution.board_place) = false;
    EXPECT_EQ(display.plays, plays) << each.about;
  }
}

TEST(WinningDisplay, CardsThatShareAPlaceEachShowTheirRankAndSuitOnTheStage) {
  constexpr int kPlaces = 5;
  std::array<Point, kPlaces> places{};
  for (int place = 0; place < kPlaces; ++place) places[place] = {115.0 + 130 * place, 366};
  for (int winners = 1; winners <= kMaxDealerSeats; ++winners) {
    // A winner plays one or two hole cards in place of as many board cards.
    for (unsigned freed = 1; freed < 1U << kPlaces; ++freed) {
      // Bit n frees place n, so 5 frees places 0 and 2. Keeping one or two set bits leaves 15 of
      // the 31 masks.
      if (std::popcount(freed) > 2) continue;
      const std::string about = std::to_string(winners) + " winners, places " + std::to_string(freed);
      WinningDisplay display;
      for (int winner = 0; winner < winners; ++winner) {
        int hole_card = 0;
        for (int place = 0; place < kPlaces; ++place) {
          display.plays.at(place) = (freed >> place & 1U) == 0;
          // Hole cards count from 0 again for each winner, and the last seat comes first, the
          // order that PlanWinningDisplay gives.
          if (!display.plays.at(place)) display.substitutions.push_back({winners - 1 - winner, hole_card++, place});
        }
      }
      const std::vector<Spot> spots = SpotsOf(display, places);
      // Spots and substitutions are matched by index below, so unequal counts must stop the test
      // here.
      ASSERT_EQ(spots.size(), display.substitutions.size()) << about;

      std::vector<Rect> faces;  // painted as the table does: the board, then the cards that join it from the left
      for (int place = 0; place < kPlaces; ++place) {
        if (display.plays.at(place)) faces.push_back(art::CardPlace(places.at(place)));
      }
      // Sorting a copy keeps `spots` in step with the substitutions. The order matters to
      // EveryIndexShows, which lets a later card cover an earlier one only to the right of its
      // index.
      std::vector<Spot> from_the_left = spots;
      std::ranges::sort(from_the_left, {}, [](const Spot& spot) { return spot.center.x; });
      for (const Spot& spot : from_the_left) {
        faces.push_back(art::CardPlace(spot.center, spot.scale));
        EXPECT_TRUE(OnTheStage(faces.back(), spot.scale)) << about;
      }
      EXPECT_TRUE(EveryIndexShows(faces)) << about;
      for (std::size_t index = 0; index < spots.size() && winners == 1; ++index) {
        // A lone winner shares no place, so its cards must stand exactly on the freed places at
        // full size.
        EXPECT_EQ(spots[index], (Spot{places.at(display.substitutions[index].board_place), 1})) << about;
      }
    }
  }
}

TEST(Opponents, NoneIsExcludedOrComesBackWithinAHundred) {
  Chance chance(1);
  Opponents opponents;
  std::vector<int> excluded(100);
  std::iota(excluded.begin(), excluded.end(), 1);
  std::set<int> seen;
  for (int hand = 0; hand < 26; ++hand) {
    for (const int avatar : opponents.Draw(4, excluded, chance)) seen.insert(avatar);
  }
  // 26 hands of four make 104 draws, so a single repeat would leave the set smaller.
  EXPECT_EQ(seen.size(), 104);
  EXPECT_GT(*seen.begin(), 100);
}

TEST(Opponents, TheDrawEndsWhateverIsExcluded) {
  Chance chance(1);
  Opponents opponents;
  std::vector<int> excluded(art::kNamedAvatars);
  // Excluding the numbers from 3 up leaves 1 and 2, and the default avatar fills the third seat.
  // Both return in each of the three hands, so having just been drawn does not bar them when no
  // other is left.
  std::iota(excluded.begin(), excluded.end(), 3);
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_THAT(opponents.Draw(3, excluded, chance), UnorderedElementsAre(1, 2, art::kDefaultAvatar));
  }
}

}  // namespace
}  // namespace talvocar::dealer
