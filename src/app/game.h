#pragma once

#include <optional>

#include "platform/game_code.h"

namespace talvocar {

/// What the main menu last chose. The number is stored.
enum class Selector {
  kHoldem = 1,     ///< The dealer game or the odds calculator, whichever opens.
  kShortDeck = 2,  ///< The odds calculator only.
  kOmaha = 3,
  kPatienceClassic = 4,
  kPatienceReplace = 5,
  kNuts = 6,
};

constexpr std::optional<Game> GameOf(Selector selector) {
  switch (selector) {
    case Selector::kHoldem:
      return Game::kDealerHoldem;
    case Selector::kOmaha:
      return Game::kDealerOmaha;
    case Selector::kPatienceClassic:
      return Game::kPatienceClassic;
    case Selector::kPatienceReplace:
      return Game::kPatienceReplace;
    case Selector::kNuts:
      return Game::kNuts;
    case Selector::kShortDeck:
      break;
  }
  return std::nullopt;
}

/// The three ways to play a scored game. The number is sent.
enum class PlayMode { kFree = 1, kDuel = 2, kDay = 3 };

}  // namespace talvocar
