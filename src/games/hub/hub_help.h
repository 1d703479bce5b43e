#pragma once

#include "ui/help_book.h"

namespace talvocar {

/// The pages that end the help of every scored game: the three modes, the leaderboards and the experience.
void AddHubHelp(HelpBook& book);

}  // namespace talvocar
