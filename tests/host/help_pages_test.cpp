/*
 * Opens each help page and each wording of two dialogs, paints them on a canvas that records lines
 * of text, and checks that the letters are large enough and stay clear of the banner. Widths come
 * from the real fonts, since a line that is wider than expected is what would push text out of
 * bounds.
 */
#include "host/offscreen.h"
#include "host/typesetter.h"
#include "support/app_test.h"
#include "support/text_canvas.h"
#include "ui/dialogs.h"

namespace talvocar {
namespace {

/// Measures text in the real fonts.
class MeasuringCanvas : public TextCanvas {
 public:
  double TextWidth(std::string_view line, const Font& font) override {
    // The typesetter measures at one fixed size, so the width is scaled to the font: at half that
    // size a line is half as wide.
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
    // The union equals the area only if the line lies wholly inside it.
    EXPECT_EQ(kAboveBanner.United(line.bounds), kAboveBanner) << line.text;
  }
}

using HelpPages = AppTest;

TEST_F(HelpPages, AllExistAndCanBeRead) {
  MeasuringCanvas canvas;
  Start();
  // Counts up to the last help type by name, so a type added after it would go unchecked.
  for (int type = 0; type <= static_cast<int>(HelpType::WHO); ++type) {
    app().Help(static_cast<HelpType>(type));
    for (const int frame : PagesOf(static_cast<HelpType>(type))) {
      SCOPED_TRACE(frame);
      ASSERT_EQ(FrameAt("O_HELP"), frame);
      // Drops the lines of the page before, which would otherwise be checked again under this
      // frame's number.
      canvas.lines.clear();
      stage().Paint(canvas);
      ExpectLegible(canvas.lines);
      Swipe(kStage.center(), -200);
    }
  }
}

TEST_F(HelpPages, SoCanEveryWordingOfTheQuitDialogAndOfTheCongratulations) {
  MeasuringCanvas canvas;
  Start();
  const auto expect_legible = [&] {
    canvas.lines.clear();
    stage().Paint(canvas);
    ExpectLegible(canvas.lines);
  };
  for (int code = 0; code <= static_cast<int>(DialogCode::TRAIN_EXITGAME); ++code) {
    for (const PlayMode mode : {PlayMode::kFree, PlayMode::kDuel, PlayMode::kDay}) {
      SCOPED_TRACE(code);
      app().iO_QUITGAME->Open(static_cast<DialogCode>(code), mode);
      expect_legible();
      // Closes the dialog, so that the next code and mode open it afresh.
      Tap("iO_QUITGAME/O_BTN_NO");
    }
  }
  for (const Game game : kGames) {
    app().NextLevel(Congratulation::kChampionBeaten, game);
    expect_legible();
    Tap("O_NEXTLEVEL/O_BTN_YES");
  }
}

}  // namespace
}  // namespace talvocar
