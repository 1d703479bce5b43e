#pragma once

namespace talvocar {

enum class Ease {
  kLinear,
  kQuadOut,  ///< The default. The points of an answer follow this curve, so it may not change.
  kQuartOut,
  kExpoInOut,
  kBackOut,  ///< Overshoots its end and settles back.
};

/// How far a tween has come after the share `t` of its time: 0 at 0, 1 at 1.
double Eased(Ease ease, double t);

}  // namespace talvocar
