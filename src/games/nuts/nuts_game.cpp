/*
 * Runs a hand as a chain of delayed callbacks. DealHand fills the table and arms the bar, taps
 * fill the slots, and then a right five, the champion's answer or the bar's end settles the hand.
 * Settle freezes the play, the outcome leads to the continue prompt, and OnContinue either sweeps
 * the cards away for the next hand or saves the scores. The callbacks share phase_, which decides
 * which of them still count. Cards and table_ run in parallel, in drawing order, from one deal to
 * the next HideCards.
 */
#include "games/nuts/nuts_game.h"

#include <algorithm>

#include "app/app.h"
#include "games/cards/nuts.h"
#include "games/nuts/schedule.h"

namespace talvocar::nuts {
namespace {

constexpr Seconds kFirstCardsDelay = 0.1s;  ///< After the start banner or a speed-up.
constexpr Seconds kBarStartDelay = 0.5s;
constexpr Seconds kPointsDelay = 2s;
constexpr Seconds kPromptDelay = 1s;
constexpr Seconds kSweepTime = 0.5s;
constexpr Seconds kBetweenHands = 1s;
constexpr Seconds kRestartDelay = 1s;
constexpr Seconds kChampionsCardsDelay = 1s;
constexpr Seconds kChampionsCardsStagger = 0.1s;
constexpr BannerRun kStepBanner{.leaves = 1.5s};

// The rightmost place is at x = 107 + 4 * 134 = 643, so a sweep of 1000 carries even that card
// past the left edge.
constexpr double kSweepDistance = 1000;
constexpr double kDimmed = 0.5;
constexpr int kGreatestTilt = 2;

/// The schedule gives every hand its own time, so no refill needs to shorten it.
Pace PaceOf(int hand) { return {.goTotalTime = TimeFor(hand)}; }

}  // namespace

void O_NUTS_MAIN::StartGame() {
  // DealHand counts up before it deals, so the first hand becomes 0.
  CompteurMain = -1;
  HideCards();
  Say(Line::kHelp);
  TIMEBARRE->InitVisuel(PaceOf(0));
  TIMEBARRE->SlideIn();
  START.ShowStart(0s, [this] { DealHand(kFirstCardsDelay); });
}

void O_NUTS_MAIN::OnContinue() {
  Say(Line::kNothing);
  outcome_->SetVisible(false);
  // Only a time-out sets GameOver. A hand won by either side leads on to the next one.
  if (!GameOver) return NextHand();
  SaveScoresToLeaderboards();
  HighlightGameOver();
}

void O_NUTS_MAIN::Restart() {
  HideCards();
  After(kRestartDelay, [this] { Open(); });
}

void O_NUTS_MAIN::DealHand(Seconds shown_after) {
  HideCards();
  // This must come before CardsIn, the champion's answer and PaceOf, which all go by the new hand.
  ++CompteurMain;
  const Deal deal = GenereListeCartes(CardsIn(CompteurMain), fg.generator);
  table_ = deal.cards;
  for (std::size_t at = 0; at < table_.size(); ++at) {
    Cards.push_back(ListeCards[deal.places[at]]);
    Cards.back()->SetCard(table_[at], fg.chance().KwRandom(0, 2 * kGreatestTilt) - kGreatestTilt);
  }
  slots_ = {};
  // Without an answer, the bar starts with no champion's time and VilainClic does nothing.
  champions_answer_ = OnLine() ? ChampionAnswer(TabRec, CompteurMain) : std::nullopt;
  phase_ = Phase::kChoosing;

  After(shown_after, [this] {
    for (O_NUTS_CARD* card : Cards) card->InitPos();
  });
  TIMEBARRE->InitVisuel(PaceOf(CompteurMain));
  // The handle is kept so that Settle can stop a bar that has not started yet.
  bar_start_ = After(kBarStartDelay, [this] {
    TIMEBARRE->Start(champions_answer_ ? std::optional(champions_answer_->time) : std::nullopt);
  });
}

void O_NUTS_MAIN::NextHand() {
  GAME_SCORE.HidePoints();
  TIMEBARRE->AddTime();
  for (O_NUTS_CARD* card : Cards) card->Tween({.x = card->x() - kSweepDistance}, {.duration = kSweepTime});

  const auto deal = [this] {
    DealHand(0s);
    Say(Line::kHelp);
  };
  // The counter still names the hand just played. After hand 1, StepBefore(2) sees 9 cards against
  // 6 and gives a level-up; after hand 34, StepBefore(35) gives the first speed-up.
  switch (StepBefore(CompteurMain + 1)) {
    case Step::kNone:
      // The pause outlasts the half-second sweep, so the old cards are gone before DealHand hides
      // and reuses them.
      After(kBetweenHands, deal);
      break;
    case Step::kLevelUp:
      START.Run("level Up", kStepBanner, deal);
      break;
    case Step::kSpeedUp:
      START.Run("Speed Up", kStepBanner, [this] { DealHand(kFirstCardsDelay); });
      break;
  }
}

void O_NUTS_MAIN::HideCards() {
  for (O_NUTS_CARD* card : Cards) card->SetVisible(false);
  // DealHand appends to Cards, so leftovers would put it out of step with table_.
  Cards.clear();
}

void O_NUTS_MAIN::OnCardTap(O_NUTS_CARD& card) {
  if (phase_ != Phase::kChoosing) return;
  if (slots_.RemoveSelectCard(card.CardNum())) {
    card.Moveback();
    Say(Line::kHelp);
  } else if (const auto slot = slots_.AddSelectCard(card.CardNum())) {
    // Only the card that fills the last slot carries the check, so a five is judged once, when it
    // lands.
    card.MoveToBoard(SlotAt(*slot), slots_.five() ? [this] { OnFifthCardLanded(); } : Action());
    Say(Line::kHelp);
  }
}

void O_NUTS_MAIN::OnFifthCardLanded() {
  const auto five = slots_.five();
  // While the card flew, another may have been taken back or the hand settled. kLastFlight passes,
  // so a five picked in time still wins.
  if (phase_ == Phase::kSettled || !five) return;
  IsWinner() ? PlayerWins(*five) : Say(Line::kWrongFive);
}

bool O_NUTS_MAIN::IsWinner() const {
  const auto five = slots_.five();
  return five && FindNuts(table_).IsMadeBy(*five);
}

void O_NUTS_MAIN::PlayerWins(const Five& five) {
  Settle("You found the nuts!");
  // In a duel TabRec holds the champion's rows, which later hands still read, so nothing may be
  // appended to it.
  if (!OnLine()) TabRec.push_back(WonRow(NbCartes(), {TIMEBARRE->getScoreNumber(), five}));
  for (O_NUTS_CARD* card : Cards) {
    if (CardSet(five).Has(card->CardNum())) card->Pulse();
  }
  Resolve(false);
}

void O_NUTS_MAIN::VilainClic() {
  if (phase_ != Phase::kChoosing || !champions_answer_) return;
  Settle("The champion was faster");
  GAME_SCORE.BlinkVilain();
  // This empties the slots and sends back just the chosen cards. Their 0.3 s flights end well
  // within the delay below.
  for (O_NUTS_CARD* card : Cards) {
    if (slots_.RemoveSelectCard(card->CardNum())) card->Moveback();
  }
  After(kChampionsCardsDelay, [this, five = champions_answer_->five] {
    ShowChampionsFive(five);
    Resolve(true);
  });
}

void O_NUTS_MAIN::GameOverEndTime() {
  // A right five may still be in the air. Leaving kChoosing bars further taps and the champion,
  // and OnFifthCardLanded then settles the hand.
  if (IsWinner()) {
    phase_ = Phase::kLastFlight;
    return;
  }
  Settle("Time's up! These were the nuts");
  GameOver = true;
  if (!OnLine()) TabRec.push_back(TimeOutRow(NbCartes()));
  RevealNuts();
  After(kPromptDelay, [this] { ShowContinue(); });
}

void O_NUTS_MAIN::Settle(const char* outcome) {
  phase_ = Phase::kSettled;
  bar_start_.Kill();
  TIMEBARRE->Pause();
  Say(Line::kNothing);
  outcome_->SetText(outcome);
  outcome_->SetVisible(true);
}

void O_NUTS_MAIN::Resolve(bool by_champion) {
  Say(Line::kCategory);
  After(kPointsDelay, [this, by_champion] {
    outcome_->SetVisible(false);  // the points take its place
    // Settle paused the bar, so the wait before this does not lower the points. The score is read
    // before VideBarre.
    AwardPoints(TIMEBARRE->getScore(CompteurMain, NbCartes()), by_champion);
    TIMEBARRE->VideBarre();
    After(kPromptDelay, [this] { ShowContinue(); });
  });
}

void O_NUTS_MAIN::ShowChampionsFive(const Five& five) {
  for (int drawn = 0; drawn < NbCartes(); ++drawn) {
    // A card outside the five is not found, which gives slot 5, equal to kHandSize.
    const auto slot = static_cast<int>(std::ranges::find(five, table_[drawn]) - five.begin());
    if (slot == kHandSize) continue;
    // The delay follows the drawing order, not the slot: cards drawn at 0, 3 and 7 leave after 0,
    // 0.3 and 0.7 s.
    After(drawn * kChampionsCardsStagger, [card = Cards[drawn], slot] { card->MoveToBoard(SlotAt(slot)); });
  }
}

void O_NUTS_MAIN::RevealNuts() {
  Say(Line::kCategory);
  const CardSet revealed = RevealedCards(table_);
  const CardSet best(BestFive(table_));
  // The two sets are tested apart: one gives the rim, the other chooses between raising and
  // dimming. SetCard undoes rim and dimming at the next deal.
  for (O_NUTS_CARD* card : Cards) {
    if (best.Has(card->CardNum())) card->MarkAsNuts();
    if (revealed.Has(card->CardNum())) {
      card->Raise();
      card->Pulse();
    } else {
      card->SetAlpha(kDimmed);
    }
  }
}

void O_NUTS_MAIN::Say(Line line) {
  if (line == Line::kCategory) txtCombi->SetText(std::string(GetNutsLib(FindNuts(table_).category())));
  // The three texts lie on the same spot, so at most one may show. kNothing hides them all.
  txtHelp->SetVisible(line == Line::kHelp);
  NOGOOD->SetVisible(line == Line::kWrongFive);
  txtCombi->SetVisible(line == Line::kCategory);
}

}  // namespace talvocar::nuts
