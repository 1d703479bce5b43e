#pragma once

#include <array>
#include <string>

namespace talvocar {

/// The five scored games. The number is the game code that is stored and sent: the family, then the variant.
enum class Game { kDealerHoldem = 11, kDealerOmaha = 13, kNuts = 21, kPatienceClassic = 31, kPatienceReplace = 32 };

inline constexpr std::array kGames = {Game::kDealerHoldem, Game::kDealerOmaha, Game::kNuts, Game::kPatienceClassic,
                                      Game::kPatienceReplace};

inline std::string GameCodeOf(Game game) { return std::to_string(static_cast<int>(game)); }

}  // namespace talvocar
