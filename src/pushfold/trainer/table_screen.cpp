/*
 * Runs one quiz hand at the table, from the deal to the verdict. Open stores the hand, fills the
 * screen from it and starts the countdown. A press on a button or the end of the countdown leads
 * to Conclude, which records the result and shows the verdict. The next press then asks the menu
 * for another hand. The takes_answer_ flag keeps presses from counting before the cards lie still
 * and after the hand has ended.
 */
#include "pushfold/trainer/table_screen.h"

#include "app/app.h"
#include "art/avatar_names.h"
#include "pushfold/pushfold_module.h"
#include "pushfold/trainer/trainer_menu.h"
#include "stage/stage.h"
#include "ui/dialogs.h"

namespace talvocar::pushfold {
namespace {

// A hand's timeline: the villains fade in, the cards slide in, the countdown starts, answers count.
constexpr Seconds kCardsDelay = 1s;
constexpr Seconds kCardsSlide = 0.5s;
constexpr Seconds kCountdownDelay = kCardsDelay + kCardsSlide;
// The cards are at rest after 1.5 seconds, so answers count a tenth of a second later.
constexpr Seconds kAnswersDelay = 1.6s;
constexpr Seconds kAnswerTime = 15s;

/// Below the stage, from where the cards slide in.
constexpr double PosCarteHorsChampsy = 1500;

/// Where the markers of each place lie.
constexpr std::array<Point, kVillainSeats + 1> vPosChips{
    {{366, 748}, {276, 700}, {233, 600}, {275, 515}, {365, 472}, {455, 515}, {502, 600}, {463, 700}}};
/// How much nearer the middle a small blind lies that shares its place with the button.
constexpr double kSharedPlaceShift = 80;

}  // namespace

void O_TRAIN_TIMEBAR::InitVisuel(Seconds answer_time, Action too_late) {
  // A countdown left from the last hand must not go on shrinking the refilled bar.
  Kill();
  fill().SetWidth(width());
  fill().Tween(
      {.width = 0},
      {.duration = answer_time, .delay = kCountdownDelay, .ease = Ease::kLinear, .on_end = std::move(too_late)});
}

void O_TRAIN_MAIN::Open(HandParameters parameters) {
  // Comes first, because the steps below read the hand from here.
  vObjParam = std::move(parameters);
  iO_TRAINING_RESULT->Close();
  Present();
  iO_BG->Init();
  ShowQuestion(true);
  ShowSituation();
  DealCards();
  AfficheVilains();
  UpdateCourantStat();
  iO_TIMEBAR->InitVisuel(kAnswerTime, [this] { TooLate(); });
  takes_answer_ = false;
  After(kAnswersDelay, [this] { takes_answer_ = true; });
}

void O_TRAIN_MAIN::OnPress(const Press& press) {
  // The order matters: BACK works at any time, then any other press leaves a waiting verdict, and
  // only then can a press be an answer.
  if (press.Hits("BACK")) return AskToLeave();
  if (iO_TRAINING_RESULT->WaitForClic()) return fp.NextHand();
  if (!takes_answer_) return;
  if (press.Hits(*fold)) return Conclude(Answer::kFold);
  if (press.Hits(*push)) return Conclude(Answer::kPush);
}

void O_TRAIN_MAIN::ShowSituation() {
  const Situation situation = vObjParam.quiz.situation;
  const Ante ante = AnteOf(situation.group);
  txtLevel->SetText(NameOf(vObjParam.level));
  tANTE->SetText(ante == Ante::kNone ? "No Ante" : "Ante " + AntePercentText(ante));
  tPlayer_BB->SetText(O_TRAIN_PLAYER::StackText(situation.stack));
  push->SetCaption(situation.calling() ? "CALL" : "PUSH");
}

void O_TRAIN_MAIN::AfficheVilains() {
  const Situation situation = vObjParam.quiz.situation;
  // The number of stacks decides how many villains sit down. Places come in rising order and the
  // stacks in order of play, so one index fits places, stacks and avatars.
  const int villains = static_cast<int>(vObjParam.BBVILAINS.size());
  const std::vector<int> places = RemplieTablePosVilains(situation, villains, fg.chance());
  const std::vector<int> avatars = avatars_.RemplieTableAvatars(villains, art::kNamedAvatars, fg.chance());
  const Markers markers = PlaceBouton(situation, places);

  // The last hand may have used other seats.
  for (O_TRAIN_PLAYER* seat : seats_) seat->SetVisible(false);
  for (int villain = 0; villain < villains; ++villain) {
    // Places and avatars count from 1, the arrays from 0.
    O_TRAIN_PLAYER& seat = *seats_[places[villain] - 1];
    seat.SetPlayerAvatar(avatars[villain], fg.oTableAvatarName[avatars[villain] - 1]);
    seat.SetPlayerStack(vObjParam.BBVILAINS[villain]);
    seat.SetState(StateAt(places[villain], situation, markers));
    seat.Affiche();
  }
  ShowMarkers(markers);
}

void O_TRAIN_MAIN::ShowMarkers(const Markers& markers) {
  O_BTN->MoveTo(vPosChips[markers.button]);
  O_SB->MoveTo(vPosChips[markers.small_blind]);
  O_BB->MoveTo(vPosChips[markers.big_blind]);
  // Only heads-up do the two share a place. The hero's blind then moves up from 748 to 668, the
  // villain's down from 472 to 552. MoveTo has just set the position anew, so shifts do not add
  // up.
  if (markers.small_blind != markers.button) return;
  O_SB->SetY(O_SB->y() + (markers.small_blind == kHeroPlace ? -kSharedPlaceShift : kSharedPlaceShift));
}

void O_TRAIN_MAIN::DealCards() {
  const std::array<Card, 2> dealt = DrawCards(vObjParam.quiz.hand, fg.chance());
  for (std::size_t i = 0; i < dealt.size(); ++i) {
    CardView& card = *cards_[i];
    card.Raise();
    card.SetCard(dealt[i]);
    // A slight tilt, from -2 to 2.
    card.SetRotation(fg.chance().KwRandom(0, 4) - 2);
    // The tween waits a second, so the card has to be out of sight already.
    card.SetY(PosCarteHorsChampsy);
    card.Tween({.y = kCardsY}, {.duration = kCardsSlide, .delay = kCardsDelay});
  }
}

void O_TRAIN_MAIN::ShowQuestion(bool shown) {
  for (Node* part : std::initializer_list<Node*>{felt_, iO_TIMEBAR, fold, push}) part->SetVisible(shown);
}

void O_TRAIN_MAIN::UpdateCourantStat() {
  const Tally session = module_.TableStatsSession[IndexOf(vObjParam.level)];
  iO_BARRE_10ALAS->SetVal(module_.gTrainAchievement.points[IndexOf(vObjParam.level)]);
  iO_POUR_SESSION->SetVal(session);
  // Has to follow SetVal, which shows the bar again. Before the first hand of a session it would
  // otherwise read "0 %".
  iO_POUR_SESSION->Show(session.played > 0);
  tNumeroMain->SetText(session.played > 0 ? HandsText(session) : "");
}

void O_TRAIN_MAIN::Conclude(Answer answer) {
  // Closing the answers and stopping the countdown first lets a hand end only once: no second
  // press and no time-out can follow.
  takes_answer_ = false;
  iO_TIMEBAR->Kill();
  ShowQuestion(false);
  HidePlayers();

  const Verdict verdict = iO_TRAINING_RESULT->Open(vObjParam.quiz, answer);
  const bool good = verdict == Verdict::kGood;
  AddStatHand(module_, vObjParam.level, vObjParam.quiz.situation, good);
  ALaSuite = StreakAfter(ALaSuite, verdict);
  if (good) Gere10ALaSuite(module_.gTrainAchievement, vObjParam.level, ALaSuite);
  // Reads the tally and the points from the module, so it has to come after both have been
  // recorded.
  UpdateCourantStat();
  good ? iO_BG->Good() : iO_BG->Bad();
}

void O_TRAIN_MAIN::HidePlayers() {
  for (O_TRAIN_PLAYER* seat : seats_) seat->CacheAnim();
}

void O_TRAIN_MAIN::AskToLeave() {
  // Time stands still while the dialog is open, so the countdown cannot end the hand behind it. A
  // "no" lets it run on.
  stage().scheduler().PauseAll();
  fg.dialog_routes.Register(DialogCode::TRAIN_EXITGAME, lifetime(), [this](bool yes) { EXITGAME(yes); });
  fg.iO_QUITGAME->Open(DialogCode::TRAIN_EXITGAME);
}

void O_TRAIN_MAIN::EXITGAME(bool yes) {
  if (!yes) return stage().scheduler().ResumeAll();
  // Without this the countdown could still reach TooLate after the table is gone.
  stage().scheduler().KillAll();
  iO_TRAINING_RESULT->Close();
  Dismiss();
  fp.RetourMain();
}

}  // namespace talvocar::pushfold
