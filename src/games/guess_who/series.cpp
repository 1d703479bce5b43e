/*
 * Draws random faces from a series, one alone or several different ones.
 */
#include "games/guess_who/series.h"

#include <algorithm>

namespace talvocar::guess_who {

int DrawFace(const Series& series, Chance& chance) { return series[chance.KwRandom(0, kFacesPerSeries - 1)]; }

std::array<int, kPreviewFaces> DrawPreview(const Series& series, Chance& chance) {
  std::array<int, kPreviewFaces> faces{};
  for (int& face : faces) {
    do {
      // The new face is already in the array, so a count of 1 is itself. Unfilled places hold 0,
      // which is in no series.
      face = DrawFace(series, chance);
    } while (std::ranges::count(faces, face) > 1);
  }
  return faces;
}

}  // namespace talvocar::guess_who
