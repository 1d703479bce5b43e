#pragma once

#include "art/palette.h"
#include "stage/canvas.h"

namespace talvocar::art {

/// The dark ground of menus and study screens, over the whole stage.
void DrawGround(Canvas& canvas);

/// The cloth of a card table over the whole stage, lit in the middle.
void DrawFelt(Canvas& canvas);

/// Lights either of them up from the edges, after a right answer.
void DrawRightGlow(Canvas& canvas);

/// Turns either of them dark red, after a wrong answer.
void DrawWrongGlow(Canvas& canvas);

}  // namespace talvocar::art
