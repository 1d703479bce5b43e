#pragma once

#include "pushfold/range_chart.h"
#include "pushfold/trainer/progress.h"
#include "pushfold/trainer/run.h"

namespace talvocar::pushfold {

/// The verdict on a hand with the range that decides it, `iO_TRAINING_RESULT`. It lies over the middle of the table,
/// whose bars, cards and BACK button stay in sight, and leaves every press to the table. It starts hidden.
class O_TRAIN_RESULT : public Node {
 public:
  explicit O_TRAIN_RESULT(const RangeTable& ranges);

  /// Judges the answer by the chart, and shows both.
  Verdict Open(const QuizHand& quiz, Answer answer);
  void Close();

  /// Whether it has shown for long enough that a press may go on to the next hand.
  bool WaitForClic() const { return waiting_; }

 private:
  /// Makes the prompt blink until the verdict closes.
  void BlinkContinu();

  bool waiting_ = false;
  TaskHandle next_step_;

  Node* iO_TRAIN_RES_LIB;  ///< Good, wrong or too late: frames 1 to 3.
  O_ARRAY_DISPLAY* iO_TABLE_DISPLAY;
  Text* tPosition;
  Text* t_ante;
  Text* tITSAPUSH;  ///< The right answer where that is a push or a call.
  Text* tITSAFOLD;  ///< The right answer where that is a fold.
  Text* Continu;    ///< The prompt to go on.
};

}  // namespace talvocar::pushfold
