/*
 * Ties a game code to the class that plays it and to the test that a champion's stored rows must
 * pass before his game is replayed. The dealer and patience classes serve two codes, so they are
 * handed the code; the nuts class serves one.
 */
#include "games/game_catalog.h"

#include "games/cards/deck.h"
#include "games/dealer/dealer_game.h"
#include "games/nuts/nuts_game.h"
#include "games/patience/patience_game.h"

namespace talvocar {

std::unique_ptr<ScoredGame> CreateGame(O_APP& app, Game game, GameHost& host) {
  switch (game) {
    case Game::kDealerHoldem:
    case Game::kDealerOmaha:
      return std::make_unique<dealer::O_DEAL_MAIN>(app, host, game);

    case Game::kNuts:
      return std::make_unique<nuts::O_NUTS_MAIN>(app, host);

    case Game::kPatienceClassic:
    case Game::kPatienceReplace:
      return std::make_unique<patience::O_SOLO_MAIN>(app, host, game);
  }
  // Reached by a value that no case lists, so a caller must expect null.
  return nullptr;
}

bool CanReplay(const Champion& champion) {
  if (!CanDeal(champion.SEED)) return false;
  switch (champion.GameCode) {
    case Game::kDealerHoldem:
    case Game::kDealerOmaha:
      return dealer::IsSoundRecord(champion.tabrec);

    case Game::kNuts:
      return nuts::IsSound(champion.tabrec);

    case Game::kPatienceClassic:
    case Game::kPatienceReplace:
      // The parsed record is thrown away: only whether the rows parse matters here.
      return patience::Record::FromRows(champion.tabrec).has_value();
  }
  return false;
}

}  // namespace talvocar
