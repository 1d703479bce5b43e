/*
 * Runs the dealer game as a chain of timed steps: new seats if due, the deal, the face-down pause,
 * the answer, the result, the score and the prompt. Going on from the prompt starts the next hand,
 * unless a wrong answer or the clock ended the game. `hand_`, `outcome_` and `CompteurMain` carry
 * the game from step to step. On line, the rows of `TabRec` supply the champion's seats and times.
 */
#include "games/dealer/dealer_game.h"

#include "app/app.h"

namespace talvocar::dealer {
namespace {

constexpr Seconds kStartBannerEnters = 0.5s;
constexpr Seconds kBarArrives = 1s;
constexpr BannerRun kLevelUpRun{.leaves = 2s, .from_x = 1000};
constexpr Seconds kFaceDownTime = 1s;
constexpr Seconds kResultTime = 4s;
constexpr Seconds kPromptDelay = 1s;
constexpr Seconds kClearingTime = 1s;

constexpr bool IsRight(Outcome outcome) {
  return outcome == Outcome::kPlayerRight || outcome == Outcome::kChampionRight;
}

}  // namespace

void O_DEAL_MAIN::StartGame() {
  NbPlayers = kFirstSeats;
  CompteurMain = 0;
  table_.HideObjects();
  TIMEBARRE.ReInit();
  TIMEBARRE.SlideIn();
  for (Node* part : std::array<Node*, 4>{&TIMEBARRE, &txtHelp, &t_RESULT, &WINLOOSE}) part->SetVisible(false);
  After(kBarArrives, [this] { InitTimeBarreTime(); });
  START.ShowStart(kStartBannerEnters, [this] { NextHAnd(); });
}

void O_DEAL_MAIN::OnTablePress(const Press& press) {
  // `AskForAnswer` opens this gate and `EndHand` closes it, so a second press on a hand changes
  // nothing.
  if (const auto seat = table_.SeatAt(press); seat && takes_answer_) PlayerAnswers(*seat);
}

void O_DEAL_MAIN::OnContinue() {
  t_RESULT.SetText("");
  if (GameOver) return HighlightGameOver(outcome_ == Outcome::kPlayerWrong);
  GAME_SCORE.HidePoints();
  TIMEBARRE.AddTime();
  table_.HideCartes();
  iO_BG.Init();
  After(kClearingTime, [this] { NextHAnd(); });
}

void O_DEAL_MAIN::InitTimeBarreTime() { TIMEBARRE.InitVisuel(PaceFor(variant_, NbPlayers, fg)); }

void O_DEAL_MAIN::NextHAnd() {
  const int seats = OnLine() ? ChampionsHand().value_or(PlayedHand{}).seats : SeatsAfter(CompteurMain);
  if (seats <= NbPlayers) return NextHand2();  // a table never shrinks
  NbPlayers = seats;
  LevelUp();
}

void O_DEAL_MAIN::LevelUp() {
  // The call comes at 3 s, one second after the banner starts to leave. The pace depends on the
  // seats, so it is set again before the hand.
  LEVELUP.Run(NbPlayers == kMaxDealerSeats ? "Four Seats" : "Three Seats", kLevelUpRun, [this] {
    InitTimeBarreTime();
    NextHand2();
  });
}

void O_DEAL_MAIN::NextHand2() {
  table_.ReinitPosCartes(NbPlayers, fg.chance());
  PlaceMessages();
  AfficheVilains();
  // Positions and opponents draw on `fg.chance()` instead: an extra step of `fg.generator` would
  // change the cards that follow from a seed.
  hand_ = DealHand(fg.generator, NbPlayers, variant_);
  table_.TurnUpBoard(hand_.deal);
  txtHelp.SetVisible(true);
  After(kFaceDownTime, [this] { AskForAnswer(); });
}

void O_DEAL_MAIN::AfficheVilains() {
  int seat = 0;
  for (const int avatar : opponents_.Draw(NbPlayers, fg.TABEXCLU, fg.chance())) {
    // Avatars count from 1: with ten names, 10 takes the last entry and 11 is a guest.
    const bool named = avatar <= std::ssize(fg.oTableAvatarName);
    table_.player(seat++).Affiche(avatar, named ? fg.oTableAvatarName[avatar - 1] : "Guest");
  }
}

void O_DEAL_MAIN::AskForAnswer() {
  table_.TurnUpHoleCards(hand_.deal);
  const auto recorded = ChampionsHand();
  // Past the end of the record the champion picks a losing seat at once. Returning here leaves
  // `takes_answer_` false, so the ended hand takes no press. If no losing seat is drawn, the
  // player answers as usual.
  if (OnLine() && !recorded && VilainClicSurMauvaiseReponse()) return;
  takes_answer_ = true;
  TIMEBARRE.Start(recorded && recorded->answer ? std::optional(recorded->answer->time) : std::nullopt);
}

void O_DEAL_MAIN::PlayerAnswers(int seat) {
  Record(Answer{seat, TIMEBARRE.getScoreNumber()});
  const bool right = hand_.showdown.Wins(seat);
  if (right) {
    for (const int winner : hand_.showdown.NumWinningHand()) table_.player(winner).Good();
    iO_BG.Good();
  } else {
    table_.player(seat).Bad();
    iO_BG.Bad();
  }
  EndHand(right ? Outcome::kPlayerRight : Outcome::kPlayerWrong, seat);
}

void O_DEAL_MAIN::VilainClic(int seat) {
  GAME_SCORE.BlinkVilain();
  EndHand(hand_.showdown.Wins(seat) ? Outcome::kChampionRight : Outcome::kChampionWrong, seat);
}

bool O_DEAL_MAIN::VilainClicSurMauvaiseReponse() {
  const auto seat = DrawLosingSeat(hand_.showdown, NbPlayers, fg.chance());
  if (seat) VilainClic(*seat);
  return seat.has_value();
}

void O_DEAL_MAIN::GameOverEndTime() {
  Record(std::nullopt);
  iO_BG.Bad();
  EndHand(Outcome::kTimeOver, std::nullopt);
}

void O_DEAL_MAIN::EndHand(Outcome outcome, std::optional<int> seat) {
  takes_answer_ = false;
  outcome_ = outcome;
  TIMEBARRE.Pause();
  txtHelp.SetVisible(false);
  // The outcome's number picks the frame, so the order of `Outcome` must match the frames.
  WINLOOSE.SetFrame(static_cast<int>(outcome));
  WINLOOSE.SetVisible(true);
  // The 4 s run from here, so highlighting a bad hand uses up part of them.
  After(kResultTime, [this] { StartTimerNextHand(); });
  if (IsRight(outcome)) return ShowWinningHand();
  table_.HilightBadHand(seat, [this] { ShowWinningHand(); });
}

void O_DEAL_MAIN::ShowWinningHand() {
  table_.AnimWinningHand(hand_);
  t_RESULT.SetText(std::string(GetHandLib(hand_.showdown.best)));
  t_RESULT.SetVisible(true);
}

void O_DEAL_MAIN::StartTimerNextHand() {
  if (IsRight(outcome_)) {
    // The count rises first, so the opening hand scores as hand 1. The score is read before the
    // bar is emptied.
    AwardPoints(TIMEBARRE.getScore(++CompteurMain, NbPlayers), outcome_ == Outcome::kChampionRight);
    TIMEBARRE.VideBarre();
  } else {
    GameOver = true;
  }
  After(kPromptDelay, [this] { ShowPrompt(); });
}

void O_DEAL_MAIN::ShowPrompt() {
  WINLOOSE.SetVisible(false);
  ShowContinue();
  if (GameOver) SaveScoresToLeaderboards();
}

void O_DEAL_MAIN::Record(std::optional<Answer> answer) {
  if (mode() == PlayMode::kFree) TabRec.push_back(PlayedHand{NbPlayers, answer}.ToRow());
}

std::optional<PlayedHand> O_DEAL_MAIN::ChampionsHand() const {
  // `CompteurMain` counts right answers and a wrong one ends the game, so at the deal it is also
  // the row of the hand in play: 0 for the first.
  if (!OnLine() || CompteurMain >= std::ssize(TabRec)) return std::nullopt;
  return PlayedHand::FromRow(TabRec[CompteurMain]);
}

}  // namespace talvocar::dealer
