#include "host/offscreen.h"
#include "host/typesetter.h"
#include "support/app_test.h"
#include "support/text_canvas.h"

namespace talvocar {
namespace {

/// Measures text in the real fonts.
class MeasuringCanvas : public TextCanvas {
 public:
  double TextWidth(std::string_view line, const Font& font) override {
    return typesetter_.Set(line, font).width * font.size / Typesetter::kSize;
  }

 private:
  OffscreenQt qt_;
  Typesetter typesetter_;
};

void ExpectLegible(const std::vector<TextCanvas::Line>& lines) {
  constexpr Rect kAboveBanner{0, 0, kStage.w, kStage.h - 100};
  for (const TextCanvas::Line& line : lines) {
    EXPECT_GE(line.size, 19.5) << line.text;
    EXPECT_EQ(kAboveBanner.United(line.bounds), kAboveBanner) << line.text;
  }
}

using HelpPages = AppTest;

TEST_F(HelpPages, AllExistAndCanBeRead) {
  MeasuringCanvas canvas;
  Start();
  for (int type = 0; type <= static_cast<int>(HelpType::WHO); ++type) {
    app().Help(static_cast<HelpType>(type));
    for (const int frame : PagesOf(static_cast<HelpType>(type))) {
      SCOPED_TRACE(frame);
      ASSERT_EQ(FrameAt("O_HELP"), frame);
      canvas.lines.clear();
      stage().Paint(canvas);
      ExpectLegible(canvas.lines);
      Swipe(kStage.center(), -200);
    }
  }
}

}  // namespace
}  // namespace talvocar
