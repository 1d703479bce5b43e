#include <gtest/gtest.h>

#include "window/real_window.h"

namespace talvocar {
namespace {

const QColor kAccent(0xFDCD01);
const QColor kLine(0x2A443C);
const QColor kIconRound(0x0C1613);  ///< The shaded round behind the icon of a top button, on the panel.

TEST(Window, RealClicksLeadFromTheMenuIntoAGame) {
  RealWindow window;
  const auto shows_at = [&window](int x, int y, QColor color) {
    return window.Await([&] { return window.ColorAt(x, y) == color; });
  };
  ASSERT_TRUE(window.Launch());
  ASSERT_TRUE(shows_at(420, 234, kAccent)) << "the PLAY tab is lit";

  window.Click(375, 370);
  ASSERT_TRUE(shows_at(250, 1160, kAccent)) << "the hub shows START";

  window.Click(375, 1160);
  EXPECT_TRUE(window.Await([&] { return window.ColorAt(10, 640).green() > 0x48; })) << "the table's felt shows";
  EXPECT_TRUE(window.Quit());
}

// The first resize of a fresh window makes it smaller once the menu is at rest, so that nothing else repaints it.
TEST(Window, TheFirstResizeRepaintsAtTheNewScaleAndAClickLandsOnWhatItShows) {
  RealWindow window;
  ASSERT_TRUE(window.Launch());
  // The edge of the last button to slide in reaches its place only on the last frame of the slide.
  ASSERT_TRUE(window.Await([&] { return window.ColorAt(32, 1135) == kLine; })) << "the menu has come to rest";

  window.Resize(300, 420);
  EXPECT_TRUE(window.Await([&] { return window.ColorAt(420, 234) == kAccent; })) << "PLAY, at the new scale";
  EXPECT_TRUE(window.Await([&] { return window.ColorAt(700, 105) == kIconRound; })) << "the help button, at the right";

  window.Click(215, 234);
  EXPECT_TRUE(window.Await([&] { return window.ColorAt(330, 234) == kAccent; })) << "the WORK tab is lit";
  EXPECT_NE(window.ColorAt(420, 234), kAccent) << "and PLAY is not";
  EXPECT_TRUE(window.Quit());
}

}  // namespace
}  // namespace talvocar
