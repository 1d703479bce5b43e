/*
 * Draws the marks that go over and under the cards of the grid. The lock is laid out on a 40 by 40
 * disc and scaled by the width of its place.
 */
#include "games/patience/grid_art.h"

#include "art/controls.h"

namespace talvocar::patience {

void DrawLock(Canvas& canvas, const Rect& place) {
  constexpr Rect kDisc{0, 0, 40, 40};
  const CanvasScope scope(canvas, Transform::At({place.x, place.y}, place.w / kDisc.w));
  canvas.DrawKept("lock", kDisc, [&](Canvas& kept) {
    kept.FillEllipse(kDisc, art::kPanel);
    art::DrawIcon(kept, "lock", kDisc.Inset(7), art::kAccent);
  });
}

void DrawLineBand(Canvas& canvas, const Rect& place) { canvas.FillRect(place, art::kAccent, 16); }

}  // namespace talvocar::patience
