#pragma once

#include <array>

#include "platform/chance.h"

namespace talvocar::guess_who {

inline constexpr int kSeriesCount = 5;
inline constexpr int kFacesPerSeries = 20;
inline constexpr int kPreviewFaces = 4;

/// Avatar numbers, in the order of the tiles.
using Series = std::array<int, kFacesPerSeries>;

/// The five series. No face is in two of them.
inline constexpr std::array<Series, kSeriesCount> TabSeries = {{
    {3, 6, 7, 8, 10, 13, 14, 15, 16, 18, 20, 27, 32, 33, 34, 35, 36, 37, 39, 40},
    {41, 43, 49, 50, 54, 56, 57, 58, 59, 61, 65, 66, 67, 68, 70, 72, 73, 75, 76, 78},
    {79, 84, 85, 90, 92, 93, 94, 96, 97, 99, 100, 108, 109, 121, 163, 123, 124, 126, 141, 143},
    {166, 150, 156, 158, 159, 168, 182, 191, 193, 194, 200, 203, 205, 206, 208, 209, 210, 211, 212, 213},
    {22, 23, 29, 42, 63, 64, 83, 91, 95, 113, 117, 130, 133, 144, 145, 146, 148, 186, 12, 19},
}};

int DrawFace(const Series& series, Chance& chance);

/// Different faces of the series, to show on its button.
std::array<int, kPreviewFaces> DrawPreview(const Series& series, Chance& chance);

}  // namespace talvocar::guess_who
