/*
 * Checks that text is broken into lines and made smaller until it fits its box. A recording canvas
 * keeps the lines drawn, with their size and bounds, for comparison with the table of cases.
 */
#include "stage/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/text_canvas.h"

namespace talvocar {
namespace {

TEST(TextLayout, BreaksAndShrinksUntilEverythingIsInTheBox) {
  // On this canvas a character is half as wide as the text size: "one two" needs 70 at size 20, so
  // a box 35 wide brings it down to 10.
  constexpr TextStyle kPlain{{20}, {}};
  const struct {
    const char* text;
    TextStyle style;
    Rect box;
    std::vector<std::string> lines;
    double size;
  } cases[] = {
      {"one two", kPlain, {0, 0, 100, 30}, {"one two"}, 20},
      {"one two", kPlain, {0, 0, 35, 99}, {"one two"}, 10},
      {"one two", kPlain, {0, 0, 100, 15}, {"one two"}, 15},
      {"one two three", kPlain.Wrapped(), {0, 0, 75, 99}, {"one two", "three"}, 20},
      {"one two three", kPlain.Wrapped(), {0, 0, 120, 30}, {"one two three"}, 18},
      {"unbreakable", kPlain.Wrapped(), {0, 0, 55, 99}, {"unbreakable"}, 10},
      {"\r\rone\r\r two", kPlain.Wrapped(), {0, 0, 100, 99}, {"one", "", " two"}, 20},
  };
  for (const auto& [text, style, box, lines, size] : cases) {
    TextCanvas canvas;
    DrawText(canvas, text, box, style);
    std::vector<std::string> drawn;
    for (const TextCanvas::Line& line : canvas.lines) {
      drawn.push_back(line.text);
      EXPECT_DOUBLE_EQ(line.size, size) << text;
      // Joining the line's bounds to the box must not enlarge it. The box is first widened by
      // 0.001 to absorb rounding.
      EXPECT_EQ(box.Inset(-0.001).United(line.bounds), box.Inset(-0.001)) << text;
    }
    EXPECT_EQ(drawn, lines);
  }
}

}  // namespace
}  // namespace talvocar
