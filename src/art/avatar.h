#pragma once

#include "art/avatar_traits.h"
#include "stage/canvas.h"

namespace talvocar::art {

/// The round portrait of avatar `number`, filling the square `place`. A number with no picture shows the default.
void DrawAvatar(Canvas& canvas, int number, const Rect& place);

}  // namespace talvocar::art
