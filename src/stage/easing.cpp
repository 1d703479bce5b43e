/*
 * Maps the share of a tween's time to the share of its way, by one formula per curve.
 */
#include "stage/easing.h"

#include <cmath>

namespace talvocar {

double Eased(Ease ease, double t) {
  constexpr double kOvershoot = 1.4;
  // Makes both ends exact: the exponential curve alone would start at about 0.0005.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double left = 1 - t;
  switch (ease) {
    case Ease::kLinear:
      break;
    case Ease::kQuadOut:
      return 1 - left * left;
    case Ease::kQuartOut:
      return 1 - left * left * left * left;
    case Ease::kExpoInOut:
      return t < 0.5 ? std::exp2(20 * t - 10) / 2 : 1 - std::exp2(10 - 20 * t) / 2;
    case Ease::kBackOut:
      // Halfway through the time this is already 1.05.
      return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
  }
  return t;
}

}  // namespace talvocar
