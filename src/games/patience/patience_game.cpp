/*
 * Leads a game between Round, which keeps the rules and the score, and Table, which shows them. A
 * press places the current card, and once it lands CheckTableau scores the finished lines one by
 * one, then goes on to NextCard or FinishGame. awaits_placement_ opens after a delay and closes at
 * each placement, so presses during flights and scoring do nothing.
 */
#include "games/patience/patience_game.h"

#include "app/app.h"
#include "games/patience/table.h"

namespace talvocar::patience {
namespace {

constexpr Seconds kFirstCardsCome = 2s;
constexpr Seconds kFirstPlacementWait = 0.6s;
constexpr Seconds kLineTime = 2s;
constexpr BannerRun kChampionBanner{.enters = 0s, .leaves = 2.5s};

}  // namespace

O_SOLO_MAIN::O_SOLO_MAIN(O_APP& app, GameHost& host, Game game)
    : ScoredGame(app, host, game, {"O_SOLO_MAIN", DialogCode::SOLO_EXITGAME}),
      variant_(game == Game::kPatienceClassic ? Variant::kClassic : Variant::kReplace) {
  fg.gCurrentSaveGameId.clear();
  Continu.MoveTo(kMessagePlace.center());
}

void O_SOLO_MAIN::StartGame() {
  round_ = Round(variant_);
  // From here on champion_, not OnLine(), tells whether there is a champion to compare with.
  champion_ = OnLine() ? Record::FromRows(TabRec) : std::nullopt;
  VilainBoardShow = false;

  // A table from an earlier game must go before the new one is added.
  if (table_ != nullptr) table_->Remove();
  table_ = &Add<Table>(fg.chance(), round_.cards_left());
  CLOSE_MAIN.Raise();  // a covered card flies off past it
  table_->BuildGrid();
  After(kFirstCardsCome, [this] { InitTirageCartes(); });
  START.ShowStart(0s);
}

void O_SOLO_MAIN::InitTirageCartes() {
  round_.DrawFirstCards(fg.generator);
  table_->ShowFirstOffer(round_.offer());
  // The first press counts 2 + 0.6 = 2.6 s after StartGame.
  AwaitPlacement(kFirstPlacementWait);
}

void O_SOLO_MAIN::AwaitPlacement(Seconds delay) {
  After(delay, [this] { awaits_placement_ = true; });
}

void O_SOLO_MAIN::OnTablePress(const Press& press) {
  const int place = table_->PlaceUnder(press);
  if (awaits_placement_ && place >= 0) TraiteClicOnCard(place);
}

void O_SOLO_MAIN::TraiteClicOnCard(int place) {
  // A refused place leaves the wait open, so the player can press another one.
  if (!round_.Accepts(place)) return;
  awaits_placement_ = false;
  // The round takes the card at once, so cards_left() below is already the new count. Scoring
  // waits for the landing.
  round_.Place(place);
  table_->FlyCardTo(place, round_.cards_left(), [this] { CheckTableau(); });
}

void O_SOLO_MAIN::CheckTableau() {
  const std::optional<ScoredLine> line = round_.ScoreNextLine();
  // No line is left to score. A card that finishes both a row and a column gets here after two
  // passes of 2 s.
  if (!line) return round_.over() ? FinishGame() : NextCard();
  table_->ShowLine(*line);
  Score = round_.score();
  GAME_SCORE.UpdateScore(Score);
  // The champion's total is taken after as many lines as the player has scored, not after as many
  // cards.
  if (champion_) GAME_SCORE.UpdateScoreVilain(champion_->TotalAfter(round_.lines_scored()));
  After(kLineTime, [this] { CheckTableau(); });
}

void O_SOLO_MAIN::LockMultiCards() {
  for (int place = 0; place < kPlaceCount; ++place) {
    if (round_.CardsIsLock(place)) table_->ShowLock(place);
  }
}

void O_SOLO_MAIN::NextCard() {
  LockMultiCards();
  round_.NextCard(fg.generator);
  table_->ClearLine();
  table_->ShiftOffer(round_.offer(), round_.cards_left());
  // The next press must wait until the offer has slid into place.
  AwaitPlacement(kOfferSlide);
}

void O_SOLO_MAIN::FinishGame() {
  table_->ShowGameOver();
  ShowContinue();
  // In a duel TabRec came with the champion's rows, so only a game without him writes its own
  // record there.
  if (champion_) {
    VilainScore = champion_->FinalTotal();
  } else {
    TabRec = round_.record().ToRows();
  }
  SaveScoresToLeaderboards();
}

void O_SOLO_MAIN::OnContinue() {
  // In a duel the first continue puts up the champion's grid and asks again; the second ends the
  // game.
  if (!champion_ || VilainBoardShow) return HighlightGameOver();
  AfficheResultatVilain(*champion_);
  ShowContinue();
}

void O_SOLO_MAIN::AfficheResultatVilain(const Record& champion) {
  VilainBoardShow = true;
  START.Run("Villain game", kChampionBanner);
  GAME_SCORE.BlinkVilain();
  table_->ShowChampionGrid(champion.grid);
}

}  // namespace talvocar::patience
