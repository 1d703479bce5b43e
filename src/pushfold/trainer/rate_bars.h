#pragma once

#include <string>

#include "pushfold/trainer_record.h"
#include "ui/widgets/percent_bar.h"

namespace talvocar::pushfold {

/// "Hands 25".
std::string HandsText(Tally tally);

/// A hit rate in whole percent. It starts at 0.
class O_TRAIN_BARRE_POURCENT : public PercentBar {
 public:
  /// The text stands above the right end of the bar.
  O_TRAIN_BARRE_POURCENT(std::string name, const Rect& place, double text_size);

  /// Shows the rate of `tally`: at once, or sliding from the last one over `slide`.
  void SetVal(Tally tally, Seconds slide = 0s);
  /// Shows or hides the rate together with the well that it lies in. `SetVal` shows them.
  void Show(bool shown);

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  bool shows_well_ = true;
  int Pourcent = 0;       ///< The last rate shown.
  TaskHandle goCurTween;  ///< The slide.
};

/// A level's points on the way to 100.
class O_TRAIN_BARRE_10ALAS : public PercentBar {
 public:
  explicit O_TRAIN_BARRE_10ALAS(const Rect& place);

  void SetVal(int points);
};

/// One cell of the statistics screen: a hit rate with two decimals, over its number of hands.
class O_TRAIN_STAT_BARRE : public PercentBar {
 public:
  /// Fewer hands than this say too little to show a rate.
  static constexpr int kHandsForARate = 10;

  O_TRAIN_STAT_BARRE(std::string name, const Rect& place);

  /// Empties it, so that the next value grows from nothing.
  void Init();
  void SetVal(Tally tally);

 private:
  Text& NbMainsTxt;  ///< The number of hands.
};

}  // namespace talvocar::pushfold
