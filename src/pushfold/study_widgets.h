#pragma once

#include <string>

#include "pushfold/study_settings.h"
#include "stage/text.h"

// What the module's screens have in common.

namespace talvocar::pushfold {

/// The two places, side by side, of the row that holds the steppers.
inline constexpr Rect kLeftStepper{20, 1060, 351, 112};
inline constexpr Rect kRightStepper{382, 1060, 351, 112};

/// The instance names of a stepper's parts.
struct StepperNames {
  const char* caption;
  const char* minus;
  const char* value;
  const char* plus;
};

/// Places a number between a minus and a plus button on `host`, and returns the number's text.
Text& AddStepper(Node& host, const Rect& place, const StepperNames& names, std::string caption);

/// A seat's name; heads-up, also what it does.
std::string SeatLabel(Seat seat, const StudySettings& settings);

/// Lights the label of what is chosen.
void MarkChosen(Text& label, bool chosen);
/// Pulses the icon of a choice that has just been turned on.
void AnimeIcone(Node& icon);

}  // namespace talvocar::pushfold
