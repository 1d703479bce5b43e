/*
 * Checks how points turn into experience and levels, first on the bare function and then in the
 * running application. There a new level has to reach the screen, the server and the store
 * together.
 */
#include "games/hub/experience.h"

#include <limits>

#include "games/hub/hub_test.h"

namespace talvocar {
namespace {

TEST(Awarded, FillsALevelAndThenStartsTheNextFromNothing) {
  struct Case {
    Experience before;
    int points;
    Experience after;
  };
  // One point is worth 201 at level 0, so 900 becomes 1101 and starts level 1 from 0, with the
  // excess dropped. A level is passed only beyond 1000: 998 stops at exactly 1000 on level 3, and
  // one more point passes it. The top level stays at 1000, a huge award gains one level, and a
  // loss stops at 0.
  constexpr Case kCases[] = {
      {{0, 0}, 1, {0, 201}},  {{0, 900}, 1, {1, 0}},     {{3, 998}, 1, {3, 1000}},
      {{3, 1000}, 1, {4, 0}}, {{4, 990}, 25, {4, 1000}}, {{0, 0}, std::numeric_limits<int>::max(), {1, 0}},
      {{2, 40}, -9, {2, 0}},
  };
  for (const Case& each : kCases) {
    EXPECT_EQ(Awarded(each.before, each.points), each.after) << each.before.LV_1 << ' ' << each.before.XP_1;
  }
}

TEST(Awarded, EachLevelTakesTheGamesThatTheHelpPromises) {
  std::array<int, kTopLevel> games{};
  // Each game counts for the level on which it is played: at level 0, five awards of 201 make 1005
  // and pass 1000.
  for (Experience now; now.LV_1 < kTopLevel; now = Awarded(now, 1)) ++games.at(now.LV_1);
  EXPECT_THAT(games, testing::ElementsAre(5, 33, 91, 501));
}

using Experiences = HubTest;

TEST_F(Experiences, ANewLevelIsCelebratedShownSentAndStored) {
  OpenHub();
  app().AddXp(XpKind::PLAYGAME);
  EXPECT_FALSE(Shows("O_NEXTLEVEL") || Shows("MENU_RANKING/STAR_1"));

  app().AddXp(XpKind::BYC_BEAT);
  EXPECT_EQ(FrameAt("O_NEXTLEVEL"), 1);
  EXPECT_TRUE(Shows("MENU_RANKING/STAR_1") && Shows("O_SUBMENU/STAR_1"));
  EXPECT_FALSE(Shows("MENU_RANKING/STAR_2"));
  // The hub fetched this board on opening, and the new level makes the application drop it.
  EXPECT_EQ(app().gLeaderBoards.Find({Game::kDealerHoldem, Board::kFreeToday}), nullptr);
  const Json level = {{"LV_1", 1}, {"XP_1", 0}};
  EXPECT_EQ(server.last.at("USERUPDATE").at("LEVEL"), level);
  EXPECT_EQ(store.Read("TALVOCAR").at("gExperienceObject"), level);
}

}  // namespace
}  // namespace talvocar
