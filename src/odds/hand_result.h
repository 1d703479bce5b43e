#pragma once

#include "odds/enumeration.h"
#include "stage/text.h"

namespace talvocar::odds {

/// A number of a street's deals as their share, such as "91.62 %".
std::string ShareText(const StreetCounts& street, int count);

/// One hand's chances of winning alone and of splitting the pot: `H1_RESULT` to `H3_RESULT`.
class HandResult : public Node {
 public:
  /// Where its parts stand, from its centre.
  struct Look {
    Rect win;
    Rect tie;
    TextStyle win_style;
    TextStyle tie_style;
    Rect star;
  };
  /// The calculator's headline. Its star stands above the cards, beside the hand's name.
  static const Look kUnderCards;
  /// For the statistics, whose columns share their captions.
  static const Look kInColumn;

  /// `hand` counts from 0.
  HandResult(int hand, Point center, const Look& look);

  /// Adds "Win" and "Tie" to `parent`, from `left` on and level with the figures of that look.
  static void AddCaptions(Node& parent, const Look& look, double left);

  /// Shows the hand's chances on that street, or hides if the hand is not entered.
  void Show(const Table& table, const StreetCounts& street);

 private:
  int hand_;
  Text* WIN;
  Text* TIE;
  Node* star_;  ///< Marks the favourite for those who cannot tell its green from the others' red.
};

}  // namespace talvocar::odds
