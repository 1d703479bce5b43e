#pragma once

#include <cstdint>
#include <initializer_list>

#include "pushfold/trainer_record.h"
#include "stage/canvas.h"

// The artwork that the trainer's screens and its help pages share. Each piece fills `place`.

namespace talvocar::pushfold {

/// An oval card table with its rail, seen from above.
void DrawTable(Canvas& canvas, const Rect& place);

enum class Marker : std::uint8_t { kButton, kSmallBlind, kBigBlind };
void DrawTableMarker(Canvas& canvas, Marker marker, const Rect& place);

/// Two cards face down.
void DrawHiddenHand(Canvas& canvas, const Rect& place);

/// Darkens the round face of a player who has folded.
void DrawFoldedShade(Canvas& canvas, const Rect& place);

/// A fish, a pile of chips or a shark's fin, in a disc.
void DrawLevelEmblem(Canvas& canvas, Level level, const Rect& place);

/// A tiny table of `seats` places, of which those in `lit` stand out. Place 0 is on the left; they follow clockwise.
void DrawSeatPlan(Canvas& canvas, const Rect& place, int seats, std::initializer_list<int> lit);

/// Piles of chips side by side, each with as many chips as its number says, up to five.
void DrawChipPiles(Canvas& canvas, const Rect& place, std::initializer_list<int> piles, Color color);

}  // namespace talvocar::pushfold
