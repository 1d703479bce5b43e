#pragma once

#include <optional>

#include "pushfold/hand_class.h"
#include "ui/help_book.h"

namespace talvocar::pushfold {

// Pictures that the trainer's pages use too.

/// A hand and a stack over the two answers.
void DrawHelpChoice(Canvas& canvas);
/// The button's range at 10 big blinds, with one cell singled out if `marked` is given.
void DrawHelpChart(Canvas& canvas, std::optional<HandClass> marked);

/// The pages of the hand screen and of the range chart.
void AddChartHelp(HelpBook& book);

}  // namespace talvocar::pushfold
