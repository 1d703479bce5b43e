#pragma once

#include "odds/enumeration.h"
#include "stage/text.h"

namespace talvocar::odds {

/// One hand's chances of winning alone and of splitting the pot: `H1_RESULT` to `H3_RESULT`.
class HandResult : public Node {
 public:
  enum class Look {
    kCaptioned,
    kBare,  ///< For a column, beside captions that the columns share.
  };

  static constexpr double kWinY = -15;
  static constexpr double kTieY = 19;

  /// `hand` counts from 0.
  HandResult(int hand, Point center, Look look);

  /// Shows the hand's chances on that street, or hides if the hand is not entered.
  void Show(const Table& table, const StreetCounts& street);

 private:
  int hand_;
  Text* WIN;
  Text* TIE;
  Node* star_;  ///< Marks the favourite for those who cannot tell its green from the others' red.
};

}  // namespace talvocar::odds
