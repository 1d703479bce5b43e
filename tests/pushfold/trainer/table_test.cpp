/*
 * Plays the trainer's table through its screen and checks what it shows and stores. One group of
 * tests reads a hand from the table before answering, works out the verdict from the range table,
 * and compares a tally kept beside the game with the stored record after leaving. The others
 * measure time from the deal, which is where StartRun ends: the countdown runs from 1.5 s to 16.5
 * s, and the waits are chosen to land just before or after such moments.
 */
#include <set>

#include "pushfold/trainer/trainer_test.h"

namespace talvocar::pushfold {
namespace {

constexpr int kRight = 1;
constexpr int kWrong = 2;
constexpr int kTooLate = 3;

// Entry 0 is the hero's spot and entries 1 to 7 match iO_PLAYER_1 to iO_PLAYER_7, so a place
// number serves as index.
constexpr std::array<Point, 8> kChipPoints{
    {{366, 748}, {276, 700}, {233, 600}, {275, 515}, {365, 472}, {455, 515}, {502, 600}, {463, 700}}};

class TrainerTable : public TrainerTest {
 protected:
  // The bar's width stands for the time: 606 is the full 15 s.
  double TimeLeft() const { return At("ioTIMEBAR_TIME").width(); }
  std::string Points() const { return TextAt("iO_BARRE_10ALAS/PourcentTxt"); }

  /// Going round from the hero: those with cards end at the big blind, which follows the small blind and the button.
  void ExpectSoundRingTable() const {
    std::vector<Point> players{kChipPoints[0]};
    std::size_t last_to_act = 0;
    for (int place = 1; place <= 7; ++place) {
      if (!Shows(SeatPath(place))) continue;
      players.push_back(kChipPoints[place]);
      // A seated opponent shows either the fold mark or cards, not both and not neither.
      EXPECT_NE(Shows(SeatPath(place) + "/txt_fold"), Shows(SeatPath(place) + "/I_AVATAR_HANDS"));
      if (Shows(SeatPath(place) + "/I_AVATAR_HANDS")) ++last_to_act;
    }
    // Turns the ring so that the last opponent with cards ends up at the back. With the hero,
    // places 1 to 4 and two opponents holding cards, the order becomes 3, 4, hero, 1, 2: place 2
    // is the big blind, place 1 the small blind and the hero the button.
    std::rotate(players.rbegin(), players.rend() - last_to_act - 1, players.rend());
    // The three lookups from the end below would leave the vector if fewer were seated.
    ASSERT_GE(players.size(), 3);
    EXPECT_EQ(At("O_BB").position(), players.end()[-1]);
    EXPECT_EQ(At("O_SB").position(), players.end()[-2]);
    EXPECT_EQ(At("O_BTN").position(), players.end()[-3]);
  }

  /// Answers the hand on the table, checks its verdict and counts it in `expected`.
  void PlayAndExpectVerdict(bool rightly, Results& expected) {
    // The hand must be read before Play, since GoOn at the end puts a new one on the table.
    const QuizHand quiz = ReadTable();
    const Situation situation = quiz.situation;
    EXPECT_EQ(TextAt("push/TXT_PUSH"), situation.calling() ? "CALL" : "PUSH");
    Play(rightly);
    EXPECT_EQ(FrameAt("iO_TRAIN_RES_LIB"), rightly ? kRight : kWrong);
    EXPECT_EQ(FrameAt("iO_MAIN_TRAINING/iO_BG"), rightly ? 2 : 3);
    EXPECT_EQ(TextAt("tPosition"), SeatName(situation.seat, situation.heads_up()));
    EXPECT_EQ(TextAt("t_ante"), (std::array{"No", "10 %", "12.5 %", "20 %", "No"}[IndexOf(situation.group)]));
    // Just one of the two lines shows, and it names the right move, whatever the player tapped.
    EXPECT_NE(Shows("tITSAPUSH"), Shows("tITSAFOLD"));
    EXPECT_EQ(Shows("tITSAPUSH"), InRange(quiz));
    if (InRange(quiz)) {
      EXPECT_EQ(TextAt("tITSAPUSH"), situation.calling() ? "It's a call" : "It's a push");
    }
    // A tally holds the hands first and the right answers second, so a wrong answer adds {1, 0}.
    expected.At(Level::kFish, situation) += {1, rightly ? 1 : 0};
    GoOn();
  }
};

TEST_F(TrainerTable, EveryRingPositionIsJudgedAndRecordedAsTheTableShowsIt) {
  OpenTrainerWith({.gTrainTabValeursCustom = {.antes = {true, true, true, true}}});
  StartRun();
  Results expected;
  std::set<Seat> seats;
  for (int hand = 0; seats.size() < 7; ++hand) {
    // The seats come up by chance, so the cap turns a seat that never appears into a failure
    // instead of an endless loop.
    ASSERT_LT(hand, 200);
    seats.insert(ReadTable().situation.seat);
    ExpectSoundRingTable();
    PlayAndExpectVerdict(hand % 3 != 0, expected);
  }
  // GoOn has already dealt one more hand. It is missing from `expected`, so the comparison also
  // shows that a hand left unanswered before its time is up is not counted.
  Leave();
  EXPECT_TRUE(Stored().TableStats == expected);
}

TEST_F(TrainerTable, BothHeadsUpSeatsAreJudgedAndRecordedAsTheTableShowsThem) {
  // Only the 20 % ante is switched on, yet the table must say "No Ante": heads-up play ignores
  // that choice.
  OpenTrainerWith({.gTrainTabValeursCustom = {.antes = {false, false, false, true}}, .gTrainIsHu = true});
  StartRun();
  Results expected;
  std::set<std::pair<Seat, bool>> seen;
  for (int hand = 0; seen.size() < 4; ++hand) {
    ASSERT_LT(hand, 200);
    const QuizHand quiz = ReadTable();
    const bool calling = quiz.situation.calling();
    // Four pairs are wanted: both seats, each with a hand inside and a hand outside the range.
    seen.emplace(quiz.situation.seat, InRange(quiz));
    EXPECT_TRUE(Shows("iO_PLAYER_4/I_AVATAR_HANDS"));
    EXPECT_EQ(TextAt("tANTE"), "No Ante");
    EXPECT_EQ(At("O_BTN").position(), kChipPoints[calling ? 4 : 0]);
    // The button is also the small blind here, so the blind's chip lies 80 units from the button's
    // spot towards the middle: 748 - 80 = 668 for the hero, 472 + 80 = 552 for the opponent.
    EXPECT_EQ(At("O_SB").position(), (calling ? Point{365, 552} : Point{366, 668}));
    EXPECT_EQ(At("O_BB").position(), kChipPoints[calling ? 0 : 4]);
    PlayAndExpectVerdict(hand % 3 != 0, expected);
  }
  Leave();
  EXPECT_TRUE(Stored().TableStats == expected);
}

TEST_F(TrainerTable, AHandKeepsToItsTimeline) {
  OpenTrainer();
  StartRun();
  EXPECT_EQ(TextAt("tNumeroMain"), "");
  EXPECT_FALSE(Shows("iO_MAIN_TRAINING/iO_POUR_SESSION/PourcentTxt"));
  Wait(1s);
  EXPECT_GT(At("CARTE_1").Bounds().y, kStage.h);
  Wait(0.5s);
  EXPECT_EQ(TimeLeft(), 606);
  // At 1.5 s the countdown has begun but answers do not count yet, so this tap must leave no
  // verdict behind.
  Tap("push");
  Wait(14.9s);
  EXPECT_FALSE(Shows("iO_TRAINING_RESULT"));

  Wait(0.1s);
  EXPECT_EQ(FrameAt("iO_TRAIN_RES_LIB"), kTooLate);
  EXPECT_FALSE(Shows("push") || Shows("fold") || Shows("iO_TIMEBAR"));
  EXPECT_EQ(TextAt("tNumeroMain"), "Hands 1");
  Wait(0.9s);
  // At 0.9 s the verdict does not yet accept a tap. Had it gone on, the prompt could not blink on
  // at 1.4 s and off at 1.65 s.
  Tap("Case_06_06");
  for (const bool prompt : {false, true, false}) {
    Wait(0.25s);
    EXPECT_EQ(Shows("Continu"), prompt);
  }
  Tap("Case_06_06");
  EXPECT_FALSE(Shows("iO_TRAINING_RESULT"));
  EXPECT_EQ(FrameAt("iO_MAIN_TRAINING/iO_BG"), 1);
  EXPECT_EQ(TimeLeft(), 606);
}

TEST_F(TrainerTable, OnlyAWrongAnswerEndsTheStreak) {
  OpenTrainer();
  StartRun();
  const auto points_after = [this](bool rightly) {
    Play(rightly);
    GoOn();
    return Points();
  };
  EXPECT_EQ(points_after(true), "1/100");
  // Lets the hand run out of time. It earns nothing but keeps the streak, so the next right answer
  // is worth 2 and leads from 1 to 3.
  Wait(16.5s);
  GoOn();
  EXPECT_EQ(points_after(true), "3/100");
  Leave();
  StartRun();
  // The streak outlives the run: the third right answer adds 3. After a wrong answer the next
  // right one is worth 1 again.
  EXPECT_EQ(points_after(true), "6/100");
  EXPECT_EQ(points_after(false), "6/100");
  EXPECT_EQ(points_after(true), "7/100");
  // This run had two right answers out of three, and the share is cut to 66, not rounded to 67.
  EXPECT_EQ(TextAt("iO_MAIN_TRAINING/iO_POUR_SESSION/PourcentTxt"), "66 %");
}

TEST_F(TrainerTable, ThePointsBarChangesColourAtFiftyAndAtEighty) {
  Start();
  for (const auto& [points, band_before, band_after] : {std::array{49, 4, 3}, std::array{79, 3, 2}}) {
    // The application is not restarted, so OpenModule itself has to pick up the record written
    // here.
    store.Write("MURDELIX", ToJson(TrainerRecord{.gTrainAchievement = {.points = {points, 0, 0}}}));
    OpenModule("BTN_W_3");
    StartRun();
    EXPECT_EQ(FrameAt("iO_BARRE_10ALAS/BARRE_COUL"), band_before);
    Play(true);
    EXPECT_EQ(FrameAt("iO_BARRE_10ALAS/BARRE_COUL"), band_after);
    Leave();
    Tap("iO_NASH_TRAINING/CLOSE");
    Wait(2s);
  }
}

/// Moments of a hand that is never answered: the seats fade in, the cards slide, the countdown runs, the verdict opens,
/// the verdict waits.
constexpr Seconds kStages[] = {0.5s, 1.2s, 8s, 17s, 18s};

TEST_F(TrainerTable, BackAnsweredNoGoesOnWhereTheHandStood) {
  OpenTrainer();
  StartRun();
  Seconds now{};
  for (const Seconds moment : kStages) {
    // Waits only for the part since the previous stage, such as 0.7 s from 0.5 s to 1.2 s. The
    // time spent in the dialog is left out of `now`.
    Wait(moment - std::exchange(now, moment));
    const double card_y = At("CARTE_1").y();
    Tap("BACK");
    // Longer than the whole countdown, so a task that kept running behind the dialog would show.
    Wait(20s);
    Tap("iO_QUITGAME/O_BTN_NO");
    EXPECT_EQ(At("CARTE_1").y(), card_y);
    ASSERT_EQ(Shows("iO_TRAINING_RESULT"), now > 16.5s) << now.count();
    if (now == 8s) {
      EXPECT_NEAR(TimeLeft(), 606 * 8.5 / 15, 0.01);
    }
  }
  GoOn();

  // The countdown of a hand that was answered stays stopped.
  Play(true);
  Leave(false);
  Wait(20s);
  EXPECT_EQ(FrameAt("iO_TRAIN_RES_LIB"), kRight);
  EXPECT_EQ(TextAt("tNumeroMain"), "Hands 2");
}

TEST_F(TrainerTable, NothingOfAnAbandonedHandFiresInALaterRun) {
  OpenTrainer();
  int judged = 0;
  for (const Seconds moment : kStages) {
    SCOPED_TRACE(moment.count());
    StartRun();
    Wait(moment);
    Leave();
    // Only the stages at 17 s and 18 s lie past the end of the countdown, so the count goes 0, 0,
    // 0, 1, 2.
    judged += moment > 16.5s ? 1 : 0;
    EXPECT_FALSE(Shows("iO_MAIN_TRAINING"));

    // Answering no resumes whatever is paused, so it would wake anything left over.
    StartRun();
    Leave(false);
    Wait(1s);
    EXPECT_GT(At("CARTE_1").Bounds().y, kStage.h);
    Wait(0.55s);
    Tap("push");
    // This ends 16.45 s after the deal, 0.05 s before time runs out: the bar is about 2 wide and
    // the hand remains uncounted.
    Wait(14.9s);
    EXPECT_LT(TimeLeft(), 5);
    Leave();
    EXPECT_EQ(Stored().TableStatsSession[0], (Tally{judged, 0}));
  }
}

TEST_F(TrainerTable, AnOrderlyExitSavesTheRunUnderWay) {
  OpenTrainer();
  StartRun();
  Play(true);
  // Starts the application again while the verdict is still open, without leaving the run first.
  OpenTrainer();
  EXPECT_EQ(TextAt("StatSessionTxt"), "Hands 1");
  EXPECT_EQ(Stored().gTrainAchievement.points[0], 1);
}

}  // namespace
}  // namespace talvocar::pushfold
