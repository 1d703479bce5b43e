#pragma once

#include "stage/color.h"

namespace talvocar::art {

inline constexpr Color kGround = Color::Rgb(0x0B1411);
inline constexpr Color kPanel = Color::Rgb(0x13231E);
inline constexpr Color kRaised = Color::Rgb(0x1D332C);  ///< A control or cell that stands on a panel.
inline constexpr Color kLine = Color::Rgb(0x2A443C);
inline constexpr Color kFeltCenter = Color::Rgb(0x1B7453);
inline constexpr Color kFeltEdge = Color::Rgb(0x0A2F23);

inline constexpr Color kText = Color::Rgb(0xF4F1E8);
inline constexpr Color kMuted = Color::Rgb(0x9DB3AA);
inline constexpr Color kAccent = Color::Rgb(0xFDCD01);
inline constexpr Color kGood = Color::Rgb(0x2FD07A);
inline constexpr Color kBad = Color::Rgb(0xF0524A);

inline constexpr Color kHearts = Color::Rgb(0xD9262E);
inline constexpr Color kSpades = Color::Rgb(0x15191C);
inline constexpr Color kDiamonds = Color::Rgb(0x1565D8);
inline constexpr Color kClubs = Color::Rgb(0x12833F);

inline constexpr Color kWhite = Color::Rgb(0xFFFFFF);
inline constexpr Color kBlack = Color::Rgb(0x000000);
/// Darkens whatever it lies on: the well of a bar, the disc of an icon button, a name plate on the felt.
inline constexpr Color kShade = kBlack.WithAlpha(0.36);

}  // namespace talvocar::art
