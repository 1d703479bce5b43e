/*
 * Shows the verdict on one answer, then prompts for the next hand. The chart is opened first,
 * because its push or fold is both what is displayed and what the answer is judged by. One task
 * handle holds the pending step, first the reading time and then each blink, so closing has a
 * single task to kill.
 */
#include "pushfold/trainer/verdict_screen.h"

namespace talvocar::pushfold {
namespace {

constexpr Seconds kReadingTime = 1s;
constexpr Seconds kBlinkTick = 0.25s;

}  // namespace

Verdict O_TRAIN_RESULT::Open(const QuizHand& quiz, Answer answer) {
  const Situation situation = quiz.situation;
  SetVisible(true);
  Raise();
  iO_TABLE_DISPLAY->Open(quiz.hand);
  iO_TABLE_DISPLAY->DisplayListe(situation);
  const Ante ante = AnteOf(situation.group);
  t_ante->SetText(ante == Ante::kNone ? "No" : AntePercentText(ante));
  tPosition->SetText(std::string(SeatName(situation.seat, situation.heads_up())));

  const bool in_range = iO_TABLE_DISPLAY->GetPushOrFold() == Decision::kPush;
  tITSAPUSH->SetText(situation.calling() ? "It's a call" : "It's a push");
  tITSAPUSH->SetVisible(in_range);
  tITSAFOLD->SetVisible(!in_range);
  const Verdict verdict = Judge(answer, in_range);
  // Frames count from 1 and verdicts from 0.
  iO_TRAIN_RES_LIB->SetFrame(static_cast<int>(verdict) + 1);

  // The last verdict may have closed while the prompt was lit.
  Continu->SetVisible(false);
  next_step_ = After(kReadingTime, [this] {
    waiting_ = true;
    BlinkContinu();
  });
  return verdict;
}

void O_TRAIN_RESULT::Close() {
  waiting_ = false;
  next_step_.Kill();
  iO_TABLE_DISPLAY->DetruitToutesLesCases();
  SetVisible(false);
}

void O_TRAIN_RESULT::BlinkContinu() {
  // Each tick books the next one, so killing the current task ends the blinking.
  next_step_ = After(kBlinkTick, [this] {
    Continu->SetVisible(!Continu->visible());
    BlinkContinu();
  });
}

}  // namespace talvocar::pushfold
