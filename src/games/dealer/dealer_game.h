#pragma once

#include <optional>

#include "games/dealer/dealer_rules.h"
#include "games/dealer/dealer_table.h"
#include "games/dealer/opponents.h"
#include "games/scored_game.h"
#include "games/time_bar.h"

namespace talvocar::dealer {

/// How a hand ended. The number is the frame of the banner that says so.
enum class Outcome { kPlayerRight = 1, kPlayerWrong, kChampionRight, kChampionWrong, kTimeOver };

/// The dealer game: tap the seat that wins the pot before the time runs out. The first miss ends the game.
class O_DEAL_MAIN : public ScoredGame {
 public:
  /// `game` is dealer Hold'em or dealer Omaha.
  O_DEAL_MAIN(O_APP& app, GameHost& host, Game game);

 private:
  void StartGame() override;
  void OnTablePress(const Press& press) override;
  void OnContinue() override;

  // Up to the answer.

  /// Gives the time bar its pace for the seats at the table.
  void InitTimeBarreTime();
  /// Grows the table if it is time to, then deals.
  void NextHAnd();
  void LevelUp();
  /// Deals a hand, with the hole cards face down.
  void NextHand2();
  /// Seats new opponents.
  void AfficheVilains();
  /// Turns the hole cards up and starts the time.
  void AskForAnswer();

  // The ways in which a hand ends.

  void PlayerAnswers(int seat);
  /// The champion answers.
  void VilainClic(int seat);
  /// The champion, whose record is used up, answers wrongly. False if there is no wrong answer to give.
  bool VilainClicSurMauvaiseReponse();
  /// The time has run out.
  void GameOverEndTime();

  // After the answer.

  /// `seat` is the one that was chosen, if any.
  void EndHand(Outcome outcome, std::optional<int> seat);
  void ShowWinningHand();
  /// Scores the hand or ends the game, and leads on to the prompt.
  void StartTimerNextHand();
  void ShowPrompt();
  /// Puts the result banner and the prompt under the seats.
  void PlaceMessages();

  void Record(std::optional<Answer> answer);
  /// What the champion did in this hand; none outside a duel and once his record is used up.
  std::optional<PlayedHand> ChampionsHand() const;

  PokerVariant variant_;
  O_DEAL_TIMEBAR& TIMEBARRE;
  Text& txtHelp;   ///< The question.
  Text& t_RESULT;  ///< The category of the winning hand.
  DealerTable table_;
  Node& WINLOOSE;  ///< The result banner.
  Banner& LEVELUP;

  Opponents opponents_;
  int NbPlayers = kFirstSeats;  ///< The seats at the table.
  int CompteurMain = 0;         ///< The hands won so far, by either side.
  Hand hand_;
  bool takes_answer_ = false;
  Outcome outcome_{};  ///< Of the last hand that ended.
};

}  // namespace talvocar::dealer
