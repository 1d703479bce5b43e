#pragma once

#include "ui/help_book.h"

namespace talvocar::patience {

/// The pages on classic, on replace and on the points of each hand.
void AddHelp(HelpBook& book);

}  // namespace talvocar::patience
