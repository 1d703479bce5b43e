#pragma once

#include <string>

#include "stage/text.h"
#include "ui/widgets/bar.h"

namespace talvocar {

/// A percentage without its sign: "100" for exactly 100, otherwise two decimals, as in "45.50".
std::string FormatText(double percent);

/// A bar that shows a percentage, with its text. The odds calculator and the trainer each derive their own `SetVal`.
/// Its fill is `iO_POURCENT_BARRE`, which starts full.
class PercentBar : public Bar {
 public:
  /// The colour of the fill. The number is the frame of its part `BARRE_COUL`.
  enum class Band { kPlain = 1, kHigh, kMiddle, kLow };

  /// The band of a hit rate: high from 70, middle from 50.
  static Band BandOf(double percent);

  /// `place`, the bar alone, and `text_place` are both in the parent's coordinates.
  PercentBar(std::string name, const Rect& place, const Rect& text_place, const TextStyle& text_style);

  /// The width of one percent.
  double Pas() const;
  /// The width of the fill for that value, cut to a whole number.
  double WidthOf(double percent) const;

  void SetBand(Band band);
  /// Shows or hides the fill and the text.
  void ShowValue(bool shown);
  /// With nothing to show, the widget fades almost away and hides its fill and text; otherwise it shows them.
  void SetDimmed(bool dimmed);

 protected:
  Text& PourcentTxt;  ///< The percentage text.

 private:
  Node& BARRE_COUL;  ///< Bears the band as its frame.
};

}  // namespace talvocar
