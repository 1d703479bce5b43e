/*
 * Lays out the verdict screen: the label, the chart on its board, two facts about the hand, the
 * answer and the prompt. The constructor builds the nodes once and keeps pointers to those that
 * change; opening a verdict then only sets texts, frames and visibility.
 */
#include "art/type.h"
#include "pushfold/trainer/verdict_screen.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::pushfold {
namespace {

constexpr Rect kLabelPlace{155, 138, 440, 76};
constexpr Rect kAnswerPlace{art::kMargin, 1146, art::kContentWidth, 84};
// How far the chart is moved up from its own layout.
constexpr double kChartLift = 130;

class VerdictLabel : public Node {
 public:
  // The words' box starts 76 from the left edge (52 of inset and 24 of shift), which clears the
  // icon, whose right edge is at 70.
  VerdictLabel()
      : Node("iO_TRAIN_RES_LIB", kLabelPlace),
        words_(Add<Text>("words", box().Inset(52, 8).Moved(24, 0), art::kButtonText.Sized(32).Colored(kLooks[0].ink),
                         kLooks[0].words)) {}

 protected:
  // The frame must be 1 to 3, as it picks the look unchecked.
  void Paint(Canvas& canvas) const override {
    const Look& look = kLooks[frame() - 1];
    art::DrawPill(canvas, box(), look.fill);
    art::DrawIcon(canvas, look.icon, Rect::Around({box().x + 46, 0}, 48), look.ink);
  }
  // The pill and the icon read the look when painted, but the words are a node of their own and
  // must be told.
  void OnFrameChanged() override {
    const Look& look = kLooks[frame() - 1];
    words_.SetText(look.words);
    words_.SetColor(look.ink);
  }

 private:
  struct Look {
    const char* words;
    const char* icon;
    Color fill;
    Color ink;
  };
  // In the order of the verdict's values, since the frame is the verdict plus one: right, wrong,
  // too late.
  static constexpr std::array<Look, 3> kLooks{{{"RIGHT ANSWER", "check_circle", art::kGood, art::kGround},
                                               {"WRONG ANSWER", "cancel", art::kBad, art::kWhite},
                                               {"TOO LATE", "timer", art::kAccent, art::kGround}}};

  Text& words_;
};

/// A fact about the hand, beside the hero's cards.
Text& AddFact(Node& verdict, double x, const char* caption, const char* name) {
  const Rect place{x, 904, 174, 132};
  verdict.Add<Panel>("panel", place);
  verdict.Add<Text>("caption", Rect{x + 10, place.y + 20, 154, 30}, art::kCaption, caption);
  return verdict.Add<Text>(name, Rect{x + 10, place.y + 56, 154, 56}, art::kDisplay.Sized(42));
}

}  // namespace

O_TRAIN_RESULT::O_TRAIN_RESULT(const RangeTable& ranges) : Node("iO_TRAINING_RESULT") {
  SetVisible(false);
  iO_TRAIN_RES_LIB = &Add<VerdictLabel>();

  Add<Picture>("board", Rect{10, 230, 733, 634},
               [](Canvas& canvas, const Rect& box) { canvas.FillRect(box, art::kGround, 14); });
  iO_TABLE_DISPLAY = &Add<O_ARRAY_DISPLAY>(ranges, NashMode::kTrainer);
  iO_TABLE_DISPLAY->MoveTo({0, -kChartLift});
  // The button moves with the chart, so the lift is added back: 176 + 130 inside the chart comes
  // out at 176, level with the middle of the label.
  iO_TABLE_DISPLAY->CLOSE_CHART->MoveTo({kTopRightButton.x, kLabelPlace.center().y + kChartLift});

  tPosition = &AddFact(*this, art::kMargin, "POSITION", "tPosition");
  t_ante = &AddFact(*this, 544, "ANTE", "t_ante");
  // Shares its place with the fold text, so just one of the two may be visible. It has no words
  // yet because they depend on whether the hero is calling.
  tITSAPUSH = &Add<Text>("tITSAPUSH", kAnswerPlace, art::kDisplay.Sized(64));
  tITSAFOLD = &Add<Text>("tITSAFOLD", kAnswerPlace, art::kDisplay.Sized(64), "It's a fold");
  Continu =
      &Add<Text>("Continu", Rect{art::kMargin, 1248, art::kContentWidth, 44}, art::kBody, "Tap for the next hand");
}

}  // namespace talvocar::pushfold
