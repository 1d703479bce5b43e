#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/cards/deck.h"
#include "games/patience/lines.h"
#include "games/patience/record.h"

namespace talvocar::patience {

enum class Variant {
  kClassic,  ///< A card goes only to an empty place.
  kReplace,  ///< A card may also cover another, until a line through that place is scored.
};

/// The cards of a game.
constexpr int NbCartes(Variant variant) { return variant == Variant::kClassic ? 25 : 35; }

/// The card to place, the next one and the one after it.
using Offer = std::array<Card, 3>;

struct ScoredLine {
  Line places;
  Category category;
};

/// One game of patience, by its rules alone. A turn is `Place`, then `ScoreNextLine` until it finds none, then
/// `NextCard` unless the game is over.
class Round {
 public:
  explicit Round(Variant variant) : variant_(variant) {}

  /// Draws the first offer. With `NextCard` it makes every draw of the game, so a seed gives the same cards in the same
  /// order however they are played.
  void DrawFirstCards(SeededGenerator& generator);
  void NextCard(SeededGenerator& generator);

  bool Accepts(int place) const { return variant_ == Variant::kClassic ? !CardVal[place] : !CardsIsLock(place); }
  /// Puts the first card of the offer on a place that accepts it. A card that lay there is gone for good.
  void Place(int place);
  /// Scores the first line that is complete and not scored yet, rows before columns.
  std::optional<ScoredLine> ScoreNextLine();

  /// Whether the place is locked: in replace, by a scored line. Classic needs no locks.
  bool CardsIsLock(int place) const;
  const Offer& offer() const { return tabValNextCards; }
  int cards_left() const { return NbCartes(variant_) - CardCount; }
  int lines_scored() const { return static_cast<int>(TabVilainScore.size()); }
  int score() const { return TabVilainScore.empty() ? 0 : TabVilainScore.back(); }
  bool over() const { return lines_scored() == kLineCount || cards_left() == 0; }
  Record record() const { return {{CardVal.begin(), CardVal.end()}, TabVilainScore}; }

 private:
  /// The cards of a line, once it is complete.
  std::optional<Five> HandOn(const Line& places) const;
  /// Adds a line's points to the total.
  Category CheckCombi(const Five& hand);

  Variant variant_;
  Deck deck_;
  Offer tabValNextCards;                                 ///< The cards on offer.
  int CardCount = 0;                                     ///< The cards placed so far.
  std::array<std::optional<Card>, kPlaceCount> CardVal;  ///< The card in each place.
  std::array<bool, kLineCount> CombiDone{};              ///< Which lines have been scored.
  std::vector<int> TabVilainScore;  ///< The total after each scored line, which a later challenger plays against.
};

}  // namespace talvocar::patience
