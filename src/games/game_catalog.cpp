#include "games/game_catalog.h"

#include "games/cards/deck.h"

namespace talvocar {

std::unique_ptr<ScoredGame> CreateGame([[maybe_unused]] O_APP& app, Game game, [[maybe_unused]] GameHost& host) {
  switch (game) {
    case Game::kDealerHoldem:
    case Game::kDealerOmaha:
      break;

    case Game::kNuts:
      break;

    case Game::kPatienceClassic:
    case Game::kPatienceReplace:
      break;
  }
  return nullptr;
}

bool CanReplay(const Champion& champion) {
  if (!CanDeal(champion.SEED)) return false;
  switch (champion.GameCode) {
    case Game::kDealerHoldem:
    case Game::kDealerOmaha:
      break;

    case Game::kNuts:
      break;

    case Game::kPatienceClassic:
    case Game::kPatienceReplace:
      break;
  }
  return false;
}

}  // namespace talvocar
