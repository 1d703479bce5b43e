/*
 * Picks the pages that make up the help of each screen, and draws the pictures that are lists.
 */
#include "ui/help_book.h"

#include <algorithm>

#include "art/controls.h"
#include "art/type.h"

namespace talvocar {

// The order here is the reading order, not that of the numbers. Each number needs an entry in the
// HelpBook, or the lookup in O_HELP throws.
std::vector<int> PagesOf(HelpType type) {
  switch (type) {
    case HelpType::MENU:
      return {11, 13, 12, 15, 14};
    case HelpType::NASH_CARDS:
      return {54, 55, 56, 57, 58, 59, 60};
    case HelpType::NASH_TRAIN:
      return {71, 72, 73, 74, 75};
    case HelpType::NASH_TAB:
      return {66, 58, 59};  // the chart's own page, then the seats and the table that its bar and switches set
    case HelpType::ODDS:
      return {80, 81, 82};
    case HelpType::DEAL:
      return {35, 36, 30, 24, 25, 26, 27, 28};
    case HelpType::NUTS:
      return {39, 30, 24, 25, 26, 27, 28};
    case HelpType::SOLO:
      return {43, 44, 45, 24, 46, 26, 27, 28};  // patience's own duel, which has no clock
    case HelpType::WHO:
      return {48, 49, 50};
  }
  return {};
}

void DrawHelpRows(Canvas& canvas, std::span<const HelpRow> rows) {
  const auto count = static_cast<double>(rows.size());
  // Three rows would get 520 / 3 = 173 each and are held to 150, with middles at 130, 280 and 430.
  // Five rows get 104 each and start at 72. The texts of a row take 78, so seven rows, at 74 each,
  // would overlap.
  const double pitch = std::min((kHelpPicture.h - 40) / count, 150.0);
  double middle = kHelpPicture.center().y - pitch * (count - 1) / 2;
  for (const HelpRow& row : rows) {
    canvas.FillCircle({86, middle}, 42, art::kShade);
    art::DrawIcon(canvas, row.icon, Rect::Around({86, middle}, 48), art::kAccent);
    DrawText(canvas, row.name, {152, middle - 40, 504, 42}, art::kHeading.Sized(32).Left());
    DrawText(canvas, row.meaning, {152, middle + 4, 504, 34}, art::kNote.Colored(art::kText.WithAlpha(0.8)).Left());
    middle += pitch;
  }
}

}  // namespace talvocar
