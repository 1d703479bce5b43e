#pragma once

#include "ui/help_book.h"

namespace talvocar {

/// The pages that end the help of every scored game: the three modes, the leaderboards and the experience. The duel
/// has two pages: one for the games against the clock, and one for patience.
void AddHubHelp(HelpBook& book);

}  // namespace talvocar
