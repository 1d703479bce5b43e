#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/nuts/answer.h"
#include "games/nuts/deal.h"
#include "games/nuts/record.h"
#include "games/nuts/table_card.h"
#include "games/scored_game.h"
#include "games/time_bar.h"

namespace talvocar::nuts {

/// Find the nuts: pick the best five of the cards on the table before the bar runs out. A wrong five only costs time;
/// the first time-out ends the game. In a duel, a hand goes to whoever finds its nuts first.
class O_NUTS_MAIN : public ScoredGame {
 public:
  O_NUTS_MAIN(O_APP& app, GameHost& host);

 private:
  /// The fifth card's landing, the bar's end and the champion's answer come in any order. The first to settle the hand
  /// makes it `kSettled`, and the others then do nothing.
  enum class Phase {
    kChoosing,    ///< The only phase in which the cards take taps.
    kLastFlight,  ///< The time is out, but a right five was picked in time and wins when it lands.
    kSettled,
  };

  /// What the line between the table and the slots says.
  enum class Line { kNothing, kHelp, kWrongFive, kCategory };

  static constexpr std::array<double, kHandSize> TabPosBoardX = {137, 259, 381, 504, 626};  ///< Of the answer slots.
  static constexpr double TabPosBoardY = 1060;
  static constexpr Point SlotAt(int slot) { return {TabPosBoardX[slot], TabPosBoardY}; }

  void StartGame() override;
  void OnContinue() override;
  void Restart() override;

  // Dealing.

  /// Deals the next hand, shows its cards after `shown_after`, and sets the bar off.
  void DealHand(Seconds shown_after);
  void NextHand();
  void HideCards();

  // Choosing.

  void OnCardTap(O_NUTS_CARD& card);
  void OnFifthCardLanded();
  /// Whether the slots are full and hold the nuts.
  bool IsWinner() const;

  // The three outcomes of a hand.

  void PlayerWins(const Five& five);
  /// The champion answers.
  void VilainClic();
  /// The bar has run out.
  void GameOverEndTime();

  /// Stops the bar and the cards, and says how the hand ended.
  void Settle(const char* outcome);
  /// Names the hand that was won, then awards its points and asks to go on.
  void Resolve(bool by_champion);
  void ShowChampionsFive(const Five& five);
  void RevealNuts();

  void Say(Line line);
  /// The cards of the table.
  int NbCartes() const { return static_cast<int>(Cards.size()); }

  O_DEAL_TIMEBAR* TIMEBARRE;
  Text* outcome_;                                    ///< Says how the hand ended.
  Text* txtHelp;                                     ///< Says what to do.
  Text* NOGOOD;                                      ///< Refuses a wrong five.
  Text* txtCombi;                                    ///< The category of the nuts.
  std::array<O_NUTS_CARD*, kPlaceCount> ListeCards;  ///< Every place of the table.

  Phase phase_ = Phase::kSettled;
  int CompteurMain = -1;            ///< The current hand, from 0.
  std::vector<Card> table_;         ///< Its cards, in the order in which they were drawn.
  std::vector<O_NUTS_CARD*> Cards;  ///< Their places, in the same order.
  AnswerSlots slots_;
  std::optional<Answer> champions_answer_;
  TaskHandle bar_start_;
};

}  // namespace talvocar::nuts
