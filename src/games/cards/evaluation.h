#pragma once

#include "games/cards/category.h"
#include "games/cards/rating.h"

namespace talvocar {

/// Five cards as a poker hand.
struct Evaluation {
  Category category() const { return rating.category(); }

  Rating rating;
  /// The cards in the order in which they decide. Within a rank: clubs, diamonds, spades, hearts.
  Five arranged;
};

/// Evaluates five distinct cards, given in any order ("main" is a hand).
Evaluation EvalMAIN(const Five& cards);

}  // namespace talvocar
