#pragma once

#include "ui/help_book.h"

namespace talvocar::odds {

void AddOddsHelp(HelpBook& book);

}  // namespace talvocar::odds
