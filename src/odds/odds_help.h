/*
 * Declares one function, which takes the help book by mutable reference.
 */
#pragma once

#include "ui/help_book.h"

namespace talvocar::odds {

void AddHelp(HelpBook& book);

}  // namespace talvocar::odds
