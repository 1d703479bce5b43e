/*
 * A colour of four 8-bit channels, opaque by default, with the small sums that fade and blend it.
 */
#pragma once

#include <cstdint>

namespace talvocar {

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  std::uint8_t alpha = 255;

  /// From the form 0xRRGGBB.
  static constexpr Color Rgb(std::uint32_t rgb) {
    // The casts keep the low 8 bits, so 0x123456 gives 0x12, 0x34 and 0x56.
    return {static_cast<std::uint8_t>(rgb >> 16U), static_cast<std::uint8_t>(rgb >> 8U),
            static_cast<std::uint8_t>(rgb)};
  }

  constexpr bool operator==(const Color&) const = default;

  // Replaces the alpha and does not scale it. `opacity` must be 0 to 1; 0.5 gives 127.
  constexpr Color WithAlpha(double opacity) const {
    return {red, green, blue, static_cast<std::uint8_t>(255 * opacity)};
  }

  /// This colour moved towards `other` by `share`, 0 to 1.
  constexpr Color Mixed(Color other, double share) const {
    const auto mix = [share](int from, int to) { return static_cast<std::uint8_t>(from + (to - from) * share); };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
  }
};

}  // namespace talvocar
