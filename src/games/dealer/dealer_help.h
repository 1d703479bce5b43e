#pragma once

#include "ui/help_book.h"

namespace talvocar::dealer {

/// The dealer game's pages, and the one on the time bar, which find the nuts shows too.
void AddHelp(HelpBook& book);

}  // namespace talvocar::dealer
