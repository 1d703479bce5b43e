/*
 * Opens dialogs over the resting menu and taps through them, checking texts, frames and the
 * answers passed on. Stacked dialogs share their node names, so a bare name is expected to find
 * the one on top, and closing that uncovers the next.
 */
#include "ui/dialogs.h"

#include "support/app_test.h"
#include "ui/end_dialog.h"
#include "ui/widgets/buttons.h"

namespace talvocar {
namespace {

class Dialogs : public AppTest {
 protected:
  void SetUp() override { Start(); }
};

TEST_F(Dialogs, AlertsStackAndCloseOnAReleaseOverOk) {
  app().Alert("first");
  app().Alert("second");
  // Pressed on OK but released 300 to the right, which must not close the alert. The tap after it
  // aims at a menu button behind the alert, whose frame must stay 1.
  Swipe(At("O_BTN_YES").Bounds().center(), 300);
  Tap("BTN_P_1");
  EXPECT_EQ(TextAt("LEBELLE"), "second");
  EXPECT_EQ(FrameAt("BTN_P_1"), 1);
  Tap("O_BTN_YES");
  EXPECT_EQ(TextAt("LEBELLE"), "first");
  Tap("O_BTN_YES");
  EXPECT_FALSE(Shows("O_ALERT"));
}

TEST_F(Dialogs, CongratulationsCloseOneAtATime) {
  app().NextLevel(Congratulation::kNewLevel);
  app().NextLevel(Congratulation::kChampionBeaten);
  // The one opened last shows first: frame 2 for the beaten champion, then 1 for the new level.
  for (const int frame : {2, 1}) {
    EXPECT_EQ(FrameAt("O_NEXTLEVEL"), frame);
    Tap("O_BTN_YES");
  }
  EXPECT_FALSE(Shows("O_NEXTLEVEL"));
}

TEST_F(Dialogs, CongratulationsStayAboveTheEndOfTheGameThatEarnedThem) {
  app().NextLevel(Congratulation::kNewLevel);
  app().NextLevel(Congratulation::kChampionBeaten);
  app().iO_ENDGAME->Open(40, 0);
  // The end dialog was opened last but lies below, so this tap must not reach its OK button. That
  // it still shows at the end proves it.
  Tap("iO_BTN_OK_WINDOW");
  for (const int frame : {2, 1}) {
    EXPECT_EQ(FrameAt("O_NEXTLEVEL"), frame);
    Tap("O_BTN_YES");
  }
  EXPECT_TRUE(Shows("iO_ENDGAME"));
  EXPECT_EQ(app().children().back()->name(), "BgMask");
}

TEST_F(Dialogs, AnAnswerReachesOnlyALivingReceiverOfItsCode) {
  std::vector<bool> answers;
  Lifetime receiver;
  app().dialog_routes.Register(DialogCode::DEAL_EXITGAME, receiver, [&](bool yes) { answers.push_back(yes); });
  const auto answer = [this](DialogCode code, const char* button) {
    app().iO_QUITGAME->Open(code);
    // A tap on the title must neither answer nor close the dialog. If it closed, the next tap
    // would find no button and throw.
    Tap("TITRE");
    Tap(button);
    EXPECT_FALSE(Shows("iO_QUITGAME"));
  };
  answer(DialogCode::DEAL_EXITGAME, "O_BTN_NO");
  answer(DialogCode::DEAL_EXITGAME, "O_BTN_YES");
  answer(DialogCode::NUTS_EXITGAME, "O_BTN_YES");
  receiver.End();
  answer(DialogCode::DEAL_EXITGAME, "O_BTN_YES");
  // Only the first two answers arrive: the third has a code without a receiver, and the fourth
  // comes after the receiver has ended.
  EXPECT_THAT(answers, testing::ElementsAre(false, true));
}

TEST_F(Dialogs, TheQuitDialogSetsOffPlayingOnAndWordsEachKindOfGame) {
  struct Case {
    DialogCode code;
    PlayMode mode;
    bool paused;          ///< A game with a clock stands still behind it.
    bool spends_attempt;  ///< Leaving uses up the day's one attempt.
  };
  constexpr Case kCases[] = {
      {DialogCode::DEAL_EXITGAME, PlayMode::kFree, true, false},
      {DialogCode::NUTS_EXITGAME, PlayMode::kDay, true, true},
      {DialogCode::SOLO_EXITGAME, PlayMode::kDuel, true, true},
      {DialogCode::TRAIN_EXITGAME, PlayMode::kFree, true, false},
      {DialogCode::WHO_EXITGAME, PlayMode::kFree, false, false},
  };
  const auto look = [this](const char* button) { return dynamic_cast<const Button&>(At(button)).look(); };
  for (const Case& kind : kCases) {
    // Names the dialog code in a failure, since all cases share the same lines.
    SCOPED_TRACE(static_cast<int>(kind.code));
    app().iO_QUITGAME->Open(kind.code, kind.mode);
    // Compared with the flag, so the word must also be absent where the game does not pause.
    EXPECT_EQ(TextAt("iO_QUITGAME/TITRE").find("PAUSED") != std::string::npos, kind.paused);
    EXPECT_EQ(TextAt("iO_QUITGAME/question").find("today's attempt") != std::string::npos, kind.spends_attempt);
    EXPECT_EQ(look("iO_QUITGAME/O_BTN_NO"), Button::Look::kPrimary);
    EXPECT_EQ(look("iO_QUITGAME/O_BTN_YES"), Button::Look::kQuiet);
    // Closes the dialog before the next case opens it with another code.
    Tap("iO_QUITGAME/O_BTN_NO");
  }
}

}  // namespace
}  // namespace talvocar
