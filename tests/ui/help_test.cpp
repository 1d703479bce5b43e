/*
 * Plays the help overlay by taps and swipes and reads the shown page from the frame of O_HELP.
 * Each test calls Start() itself, which lets one fill in a setting first.
 */
#include "support/app_test.h"

namespace talvocar {
namespace {

using Help = AppTest;

TEST_F(Help, PagesTurnByLongSwipesAndByTheDots) {
  Start();
  stage().PressAt(At("HELP").Bounds().center());
  stage().ReleaseAt({10, 500});
  EXPECT_EQ(FrameAt("O_HELP"), 11) << "the tap that opened it turns no page";

  // Each case goes on from the page the last one left. Moving 100 to the left turns nothing, 101
  // does, and 900 still turns a single page. Leftwards the frames run 11, 13, 12, so they do not
  // follow the order of the pages.
  for (const auto& [moved, frame] : {std::pair{150, 11}, {-100, 11}, {-101, 13}, {-900, 12}, {101, 13}}) {
    Swipe({375, 500}, moved);
    EXPECT_EQ(FrameAt("O_HELP"), frame) << moved;
  }
  Tap("PAST_4");
  // PAST_4 already leads to the last page, so a further swipe to the left stays on 14.
  Swipe({375, 500}, -200);
  EXPECT_EQ(FrameAt("O_HELP"), 14);
  EXPECT_EQ(FrameAt("PAST_4"), 2);
  EXPECT_EQ(FrameAt("PAST_1"), 1);
  EXPECT_FALSE(Shows("PAST_5") || Shows("MAKER_PAGE"));
  Tap("CLOSE_MAIN");
  EXPECT_FALSE(Shows("O_HELP"));
}

TEST_F(Help, EachScoredGameTellsHowItsDuelIsWon) {
  Start();
  struct Case {
    const char* game;
    const char* page;
    bool timed;
  };
  for (const auto& [game, page, timed] :
       {Case{"BTN_P_1", "PAST_4", true}, Case{"BTN_P_3", "PAST_3", true}, Case{"BTN_P_5", "PAST_4", false}}) {
    SCOPED_TRACE(game);
    OpenModule(game);
    Tap("HELP");
    Tap(page);
    EXPECT_EQ(TextAt("O_HELP/title"), "Duel the champion");
    const std::string text = TextAt("O_HELP/text");
    EXPECT_EQ(text.find("Against the clock") != std::string::npos, timed);
    EXPECT_EQ(text.find("no clock") != std::string::npos, !timed);
    Tap("O_HELP/CLOSE_MAIN");
    Tap("CLOSE");
    Wait(1s);
  }
}

TEST_F(Help, OpensTheMakersPageWhenOneIsSet) {
  settings.maker_page = "https://example.org";
  Start();
  Tap("HELP");
  Tap("MAKER_PAGE");
  EXPECT_THAT(headless.runtime().opened_addresses, testing::ElementsAre("https://example.org"));
}

}  // namespace
}  // namespace talvocar
