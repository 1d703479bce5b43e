/*
 * Declares the call that puts the menu's pages into a book.
 */
#pragma once

#include "ui/help_book.h"

namespace talvocar {

void AddMenuHelp(HelpBook& book);

}  // namespace talvocar
