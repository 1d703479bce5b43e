/*
 * Rates five cards, then sorts them by the order in which their ranks decide.
 */
#include "games/cards/evaluation.h"

#include <algorithm>

#include "games/cards/rate.h"

namespace talvocar {

Evaluation EvalMAIN(const Five& cards) {
  Evaluation result{Rate(CardSet(cards)), cards};
  const auto ranks = result.rating.Ranks();
  // In 5 4 3 2 A the ace has place 4, so it sorts last.
  const auto place = [&](Card card) { return std::find(ranks.begin(), ranks.end(), card.rank()); };
  std::sort(result.arranged.begin(), result.arranged.end(),
            [&](Card a, Card b) { return a.rank() == b.rank() ? a.suit() > b.suit() : place(a) < place(b); });
  return result;
}

}  // namespace talvocar
