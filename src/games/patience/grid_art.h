#pragma once

#include "stage/canvas.h"

namespace talvocar::patience {

/// Where the lock sits on a card: in the corner that its rank and suit leave free.
constexpr Rect LockPlace(const Rect& card) {
  return Rect::Around({card.x + 0.8 * card.w, card.y + 0.2 * card.w}, 0.32 * card.w);
}

void DrawLock(Canvas& canvas, const Rect& place);

/// The band that lies under a line while it is scored.
void DrawLineBand(Canvas& canvas, const Rect& place);

}  // namespace talvocar::patience
