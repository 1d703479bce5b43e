#pragma once

#include "pushfold/hand_class.h"
#include "stage/text.h"

namespace talvocar::pushfold {

/// One hand class on the range chart.
class O_ARRAY_DISPLAY_CASE : public Node {
 public:
  /// `origin` is the corner of the board.
  O_ARRAY_DISPLAY_CASE(HandClass hand, Point origin);

  /// Whether the hand is in the range. The blink does not change it.
  bool played() const { return oCurFrame == kPush; }
  void SetVal(bool played);
  /// Makes it blink for as long as it lives. No pause reaches the blink.
  void Highlight();

 protected:
  void Paint(Canvas& canvas) const override;
  void OnFrameChanged() override;

 private:
  enum Frame { kFold = 1, kBlank, kBlink, kPush };

  HandClass hand_;
  Text& t_CASE_1;             ///< The higher rank.
  Text& t_CASE_2;             ///< The lower rank, which is red in an offsuit hand.
  Frame oCurFrame = kBlank;   ///< The frame that the blink returns to.
  bool oIsHighlight = false;  ///< The next tick shows the blink's frame.
};

/// A cell's plate in `place`, with a rim for a pair.
void DrawRangePlate(Canvas& canvas, const Rect& place, Color fill, bool pair);

}  // namespace talvocar::pushfold
