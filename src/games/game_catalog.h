#pragma once

#include <memory>

#include "games/scored_game.h"

namespace talvocar {

/// The screen of `game`, hidden. The host puts it on the stage and opens it.
std::unique_ptr<ScoredGame> CreateGame(O_APP& app, Game game, GameHost& host);

/// Whether a duel can be played against him: his seed can deal, and his rows are sound for his `GameCode`.
bool CanReplay(const Champion& champion);

}  // namespace talvocar
