#pragma once

#include <array>
#include <span>
#include <string>

#include "pushfold/situation.h"
#include "stage/text.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/radio.h"

namespace talvocar::pushfold {

/// Something to choose on the trainer's screens: an icon over a label, with a radio button in the corner. It starts
/// off.
class ChoiceTile : public Node {
 public:
  /// The instance names of its parts.
  struct Names {
    std::string tap_area;
    std::string radio;
    std::string icon;
  };
  struct Look {
    Drawing icon;
    std::string label;
    std::string note;  ///< Under the label; may be empty.
  };

  ChoiceTile(const Names& names, const Rect& place, Look look);

  void Set(bool on);
  void Lock();
  /// Makes the icon pulse.
  void AnimeIcone();

 private:
  Panel* panel_;
  Node* icon_;
  Text* label_;
  O_CASE_W* radio_;
};

/// Turns each tile on or off as its member of `group` is.
void SetTiles(std::span<ChoiceTile* const> tiles, std::span<const bool> group);

/// The place of tile `index` in a row of `count` that fills `row`.
Rect TilePlace(const Rect& row, int index, int count);

/// A row between the screen's margins.
constexpr Rect FullRow(double y, double height) { return {art::kMargin, y, art::kContentWidth, height}; }

/// Places a caption above `row`.
void AddRowCaption(Node& screen, const Rect& row, const char* caption);

/// Places the tiles `D_ANTE_1` to `D_ANTE_4` in `row`.
std::array<ChoiceTile*, kAntes.size()> AddAnteTiles(Node& screen, const Rect& row);

}  // namespace talvocar::pushfold
