#pragma once

#include "ui/help_book.h"

namespace talvocar::pushfold {

/// The pages of the hand screen and of the range chart.
void AddChartHelp(HelpBook& book);

}  // namespace talvocar::pushfold
