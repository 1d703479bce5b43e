#pragma once

#include "art/palette.h"
#include "stage/text_layout.h"

namespace talvocar::art {

inline constexpr TextStyle kDisplay{{56, Face::kHeavy}, kText};        ///< A score, a verdict.
inline constexpr TextStyle kTitle{{40, Face::kHeavy, 0.03}, kText};    ///< A screen's name, in capitals.
inline constexpr TextStyle kHeading{{36, Face::kBold}, kText};         ///< The name of a row or a dialog.
inline constexpr TextStyle kBody{{30, Face::kMedium}, kText};          ///< Sentences.
inline constexpr TextStyle kLabel{{26, Face::kSemiBold}, kText};       ///< A name, a choice.
inline constexpr TextStyle kNote{{24, Face::kMedium}, kMuted};         ///< What explains the line above it.
inline constexpr TextStyle kCaption{{22, Face::kBold, 0.12}, kMuted};  ///< Over a figure or a group, in capitals.
inline constexpr TextStyle kButtonText{{36, Face::kHeavy, 0.04}, kGround};

}  // namespace talvocar::art
