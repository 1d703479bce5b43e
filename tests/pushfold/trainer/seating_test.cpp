#include "pushfold/trainer/seating.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace talvocar::pushfold {
namespace {

using enum AnteGroup;
using enum Seat;

TEST(TrainerSeating, ButtonBlindsAndFoldsShowThePosition) {
  const struct {
    Situation situation;
    std::vector<int> taken;
    Markers markers;
    const char* states;  // a letter for each villain: To act, Folded or All-in
  } cases[] = {
      {{kNoAnte, 5, kSmallBlind}, {3, 6}, {6, 0, 3}, "TF"},
      {{kNoAnte, 5, kSmallBlind}, {1, 2, 7}, {7, 0, 1}, "TFF"},
      {{kNoAnte, 5, kButton}, {1, 2, 5}, {0, 1, 2}, "TTF"},
      {{kTen, 5, kCutoff}, {2, 5, 7}, {2, 5, 7}, "TTT"},
      {{kTen, 5, kHijack}, {1, 2, 4, 6, 7}, {2, 4, 6}, "TTTTF"},
      {{kTen, 5, kHijack1}, {1, 2, 3, 4, 5, 6, 7}, {3, 4, 5}, "TTTTTFF"},
      {{kTwenty, 5, kHijack2}, {1, 2, 3, 5, 6, 7}, {5, 6, 7}, "TTTTTT"},
      {{kTwenty, 5, kHijack3}, {1, 2, 3, 4, 5, 6, 7}, {5, 6, 7}, "TTTTTTT"},
      {{kHeadsUp, 5, kHeadsUpPusher}, {4}, {0, 0, 4}, "T"},
      {{kHeadsUp, 5, kHeadsUpCaller}, {4}, {4, 4, 0}, "A"},
  };
  for (const auto& [situation, taken, markers, states] : cases) {
    SCOPED_TRACE(SeatName(situation.seat, situation.heads_up()));
    EXPECT_EQ(PlaceBouton(situation, taken), markers);
    std::string shown;
    for (const int place : taken) shown += "TFA"[static_cast<int>(StateAt(place, situation, markers))];
    EXPECT_EQ(shown, states);
  }
}

TEST(TrainerSeating, VillainsTakeAnySeatsInOrderOfPlay) {
  Chance chance(3);
  std::map<std::vector<int>, int> times;
  for (int deal = 0; deal < 2100; ++deal) ++times[RemplieTablePosVilains({}, 2, chance)];
  EXPECT_EQ(times.size(), 21);
  for (const auto& [places, count] : times) {
    EXPECT_TRUE(1 <= places[0] && places[0] < places[1] && places[1] <= 7);
    EXPECT_NEAR(count, 100, 40);
  }
}

TEST(TrainerSeating, NoFaceComesBackSoonEvenWithTheFewestAvatars) {
  Chance chance(3);
  AvatarHistory history;
  std::vector<int> shown;
  for (int deal = 0; deal < 200; ++deal) {
    for (const int avatar : history.RemplieTableAvatars(1 + deal % 7, 107, chance)) {
      const auto recent = shown.size() <= 100 ? shown.begin() : shown.end() - 50;
      ASSERT_EQ(std::find(recent, shown.end(), avatar), shown.end());
      shown.push_back(avatar);
    }
  }
}

}  // namespace
}  // namespace talvocar::pushfold
