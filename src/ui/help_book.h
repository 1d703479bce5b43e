#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "stage/canvas.h"

namespace talvocar {

/// The screen that asks for help.
enum class HelpType { MENU, NASH_CARDS, NASH_TRAIN, NASH_TAB, ODDS, DEAL, NUTS, SOLO, WHO };

/// The area of a help page's picture, in the coordinates in which it is drawn.
inline constexpr Rect kHelpPicture{0, 0, 686, 560};

struct HelpPage {
  std::string title;
  std::string text;  ///< About 300 characters fit at full size.
  Canvas::Painter picture;
};

/// Every help page, by frame number. Each module adds its own.
using HelpBook = std::map<int, HelpPage>;

/// The frames that make up the pages of a type, in order. The scored games share some.
std::vector<int> PagesOf(HelpType type);

/// One line of a picture that is a list.
struct HelpRow {
  const char* icon;
  const char* name;
  const char* meaning;
};

/// A picture that lists things, each with an icon, a name and a line about it.
void DrawHelpRows(Canvas& canvas, std::span<const HelpRow> rows);

}  // namespace talvocar
