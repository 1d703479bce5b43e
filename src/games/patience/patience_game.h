#pragma once

#include <optional>

#include "games/patience/record.h"
#include "games/patience/round.h"
#include "games/scored_game.h"

namespace talvocar::patience {

class Table;

/// Patience, classic or replace: each card goes to a place of a 5 x 5 grid whose rows and columns score as poker hands.
class O_SOLO_MAIN final : public ScoredGame {
 public:
  O_SOLO_MAIN(O_APP& app, GameHost& host, Game game);

 private:
  void StartGame() override;
  void OnTablePress(const Press& press) override;
  void OnContinue() override;

  /// Deals the first three cards.
  void InitTirageCartes();
  void AwaitPlacement(Seconds delay);
  /// Puts the current card on a place, if that takes it.
  void TraiteClicOnCard(int place);
  /// The scoring pass over the grid: it scores one line and comes back, or goes on to the next card or the end.
  void CheckTableau();
  /// Shows the locks of the scored lines.
  void LockMultiCards();
  void NextCard();
  void FinishGame();
  /// Puts up the champion's final grid.
  void AfficheResultatVilain(const Record& champion);

  Variant variant_;
  Round round_{variant_};
  Table* table_ = nullptr;
  std::optional<Record> champion_;  ///< In a duel.
  bool awaits_placement_ = false;
  bool VilainBoardShow = false;  ///< The champion's grid has been put up.
};

}  // namespace talvocar::patience
