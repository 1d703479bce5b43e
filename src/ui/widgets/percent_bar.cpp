/*
 * Formats percentages, sorts them into bands and works out the fill width that a derived bar
 * shows.
 */
#include "ui/widgets/percent_bar.h"

#include <array>
#include <charconv>
#include <cmath>

namespace talvocar {

std::string FormatText(double percent) {
  // Only exactly 100 goes without decimals: 99.999 still comes out as "100.00".
  if (percent == 100) return "100";
  // Unlike printf, this never takes its decimal point from the locale.
  std::array<char, 32> text{};
  return {text.data(), std::to_chars(text.data(), text.data() + text.size(), percent, std::chars_format::fixed, 2).ptr};
}

PercentBar::Band PercentBar::BandOf(double percent) {
  return percent >= 70 ? Band::kHigh : percent >= 50 ? Band::kMiddle : Band::kLow;
}

// The text is a child of the bar, so its place is moved from the parent's coordinates into the
// bar's own.
PercentBar::PercentBar(std::string name, const Rect& place, const Rect& text_place, const TextStyle& text_style)
    : Bar(std::move(name), place, "iO_POURCENT_BARRE"),
      PourcentTxt(Add<Text>("PourcentTxt", text_place.Moved(-x(), -y()), text_style)),
      BARRE_COUL(fill().Add<Node>("BARRE_COUL")) {}

double PercentBar::Pas() const { return std::trunc(width()) / 100; }

// With a width of 250.7, one percent is 2.5 wide, and 45.5 percent gives 113.75, cut to 113.
double PercentBar::WidthOf(double percent) const { return std::trunc(percent * Pas()); }

void PercentBar::SetBand(Band band) {
  // Kept in the order of Band, whose values count from 1: kHigh, 2, picks entry 1.
  constexpr std::array kColors = {art::kAccent, art::kGood, art::kAccent, art::kBad};
  BARRE_COUL.SetFrame(static_cast<int>(band));
  SetColor(kColors[static_cast<int>(band) - 1]);
}

void PercentBar::ShowValue(bool shown) {
  fill().SetVisible(shown);
  PourcentTxt.SetVisible(shown);
}

void PercentBar::SetDimmed(bool dimmed) {
  SetAlpha(dimmed ? 0.1 : 1);
  ShowValue(!dimmed);
}

}  // namespace talvocar
