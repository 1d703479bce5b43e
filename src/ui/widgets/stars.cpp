/*
 * Shows a level by making visible the first of five stars that are created once; with
 * show_missing, dim ones are painted at the same places beneath.
 */
#include "ui/widgets/stars.h"

#include "app/saved_state.h"
#include "ui/widgets/picture.h"

namespace talvocar {

Stars::Stars(Point top_left, double size, bool show_missing)
    : Node("stars", top_left), size_(size), show_missing_(show_missing) {
  for (int index = 0; index < 5; ++index) {
    Add<Picture>("STAR_" + std::to_string(index + 1), PlaceOf(index),
                 [](Canvas& canvas, const Rect& box) { art::DrawStar(canvas, box); });
  }
  SetLevel(0);
}

void Stars::SetLevel(int level) {
  int index = 0;
  // At level 3 the indexes 0 to 2 pass. The count relies on the stars being the only children.
  for (const auto& star : children()) star->SetVisible(index++ < level);
}

void Stars::Paint(Canvas& canvas) const {
  if (!show_missing_) return;
  for (int index = 0; index < kTopLevel; ++index) art::DrawStar(canvas, PlaceOf(index), art::kLine);
}

}  // namespace talvocar
