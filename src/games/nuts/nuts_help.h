/*
 * Declares the function that adds this game's help page.
 */
#pragma once

#include "ui/help_book.h"

namespace talvocar::nuts {

void AddHelp(HelpBook& book);

}  // namespace talvocar::nuts
