/*
 * Declares the function that puts the trainer's pages into the help book.
 */
#pragma once

#include "ui/help_book.h"

namespace talvocar::pushfold {

void AddTrainerHelp(HelpBook& book);

}  // namespace talvocar::pushfold
