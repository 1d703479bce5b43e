#include <gtest/gtest.h>

#include "window/real_window.h"

namespace talvocar {
namespace {

TEST(Window, RealClicksLeadFromTheMenuIntoAGame) {
  const QColor accent(0xFDCD01);
  RealWindow window;
  const auto shows_at = [&window](int x, int y, QColor color) {
    return window.Await([&] { return window.ColorAt(x, y) == color; });
  };
  ASSERT_TRUE(window.Launch());
  ASSERT_TRUE(shows_at(420, 234, accent)) << "the PLAY tab is lit";

  window.Click(375, 370);
  ASSERT_TRUE(shows_at(250, 1160, accent)) << "the hub shows START";

  window.Click(375, 1160);
  EXPECT_TRUE(window.Await([&] { return window.ColorAt(10, 640).green() > 0x48; })) << "the table's felt shows";
  EXPECT_TRUE(window.Quit());
}

}  // namespace
}  // namespace talvocar
