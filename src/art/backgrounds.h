#pragma once

#include "art/palette.h"
#include "stage/canvas.h"

namespace talvocar::art {

/// The dark ground of menus and study screens, over the whole stage.
void DrawGround(Canvas& canvas);

/// The cloth of a card table over the whole stage, lit in the middle.
void DrawFelt(Canvas& canvas);

/// A glow from the edges of the stage that answers a right or a wrong tap.
void DrawGlow(Canvas& canvas, Color color);

}  // namespace talvocar::art
