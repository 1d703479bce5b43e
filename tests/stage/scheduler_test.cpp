/*
 * Tests how the scheduler times tweens, delays and repeating timers, and how they pause and end.
 * Actions made by Note write their label and the clock's time into a log, so a test can compare
 * both the order and the moments. Time moves only through Advance, which makes the results exact.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "stage/stage.h"

namespace talvocar {
namespace {

using testing::ElementsAre;

class Scheduling : public testing::Test {
 protected:
  // The clock is read when the action runs, not when it is made.
  Action Note(const char* what) {
    return [this, what] { log.push_back(what + std::to_string(clock.now() / 1ms)); };
  }

  Stage stage;
  // The two references point into `stage`, which therefore has to be declared before them.
  Scheduler& clock = stage.scheduler();
  Node& node = stage.root().Add<Node>("node");
  std::vector<std::string> log;
};

TEST_F(Scheduling, TheLengthOfAStepChangesNoOutcome) {
  for (const Seconds step : {Seconds(60), Seconds(0.016), Seconds(0.7)}) {
    Stage fresh;
    Node& moved = fresh.root().Add<Node>("moved");
    std::vector<double> seen;
    const Action look = [&] { seen.push_back(moved.x()); };
    moved.Tween({.x = 100}, {.duration = 2s, .on_end = look});
    moved.After(1.5s, look);
    // The inner wait counts from 0.5 s, when the outer one was due, and not from the end of the
    // step. It sees x at 75 after 1 s even if a single step covers a minute.
    moved.After(0.5s, [&] { moved.After(0.5s, look); });
    while (fresh.scheduler().now() < 3s) fresh.Advance(step);
    EXPECT_THAT(seen, ElementsAre(75, 93.75, 100)) << step.count();
  }
}

TEST_F(Scheduling, ATweenStartsFromWhereItsDelayFindsTheNodeAndTakesOnlyItsOwnProperties) {
  node.Tween({.x = 100, .y = 100}, {.duration = 4s, .ease = Ease::kLinear, .on_end = Note("both ")});
  node.Tween({.alpha = 0}, {.duration = 4s, .on_end = Note("replaced ")});
  // After its delay this tween finds x at 50 and takes it down to 0, passing 25 at 3 s, while the
  // first tween keeps y and still ends at 4 s. The second tween loses alpha, its only property, so
  // its end is never reported.
  node.Tween({.x = 0, .alpha = 1}, {.duration = 2s, .delay = 2s, .ease = Ease::kLinear});
  stage.Advance(3s);
  EXPECT_EQ(node.position(), (Point{25, 75}));
  stage.Advance(1s);
  EXPECT_EQ(node.position(), (Point{0, 100}));
  EXPECT_THAT(log, ElementsAre("both 4000"));
}

TEST_F(Scheduling, RepeatsGoBackAndForth) {
  node.Tween({.scale = 2}, {.duration = 1s, .repeats = 3, .on_end = Note("end ")});
  // Three repeats make four passes. The way back retraces the curve, so halfway it is at 1.75
  // again and not at 1.25.
  for (const double scale : {1.75, 2.0, 1.75, 1.0, 1.75, 2.0, 1.75, 1.0}) {
    stage.Advance(0.5s);
    EXPECT_EQ(node.scale(), scale);
  }
  EXPECT_THAT(log, ElementsAre("end 4000"));
}

TEST(Easing, FollowsItsCurve) {
  EXPECT_EQ(Eased(Ease::kQuartOut, 0.5), 0.9375);
  EXPECT_EQ(Eased(Ease::kExpoInOut, 0.25), 1.0 / 64);
  EXPECT_EQ(Eased(Ease::kExpoInOut, 0.75), 63.0 / 64);
  // Halfway through, this curve is already beyond its target of 1.
  EXPECT_DOUBLE_EQ(Eased(Ease::kBackOut, 0.5), 1.05);
}

TEST_F(Scheduling, PauseAllHoldsWhatExistsButNeitherTimersNorWhatComesLater) {
  const TaskHandle tween = node.Tween({.x = 1}, {.duration = 2s, .on_end = Note("tween ")});
  clock.Every(node.lifetime(), 4s, Note("timer "));
  stage.Advance(1s);
  clock.PauseAll();
  // Made after PauseAll, so it runs at 2 s although the tween stands still.
  node.After(1s, Note("later "));
  stage.Advance(4s);
  EXPECT_TRUE(tween.paused());
  EXPECT_EQ(tween.elapsed(), 1s);
  EXPECT_FALSE(stage.animating());

  clock.ResumeAll();
  node.After(2s, Note("killed "));
  stage.Advance(1.5s);
  // The tween has 1 s left when it resumes at 5 s and ends at 6 s. KillAll at 6.5 s stops the
  // action due at 7 s, but the timer still fires at 8 s.
  clock.KillAll();
  stage.Advance(2s);
  EXPECT_THAT(log, ElementsAre("later 2000", "timer 4000", "tween 6000", "timer 8000"));
}

TEST_F(Scheduling, EverythingEndsWithItsOwnerAndStaleHandlesDoNothing) {
  Node& part = node.Add<Node>("part");
  const TaskHandle tween = part.Tween({.x = 1}, {.duration = 2s, .on_end = Note("tween ")});
  // The removal and the timer's first tick are both due at 1 s. The log stays empty because the
  // removal, scheduled first, also ends what belongs to the child.
  node.After(1s, [this] {
    node.Remove();
    node.After(0s, Note("after removal "));
  });
  clock.Every(part.lifetime(), 1s, Note("timer "));
  stage.Advance(5s);
  tween.Resume();
  TaskHandle().Kill();
  EXPECT_FALSE(tween.pending());
  EXPECT_THAT(log, ElementsAre());
  EXPECT_FALSE(clock.NextDueIn());
}

// NaN and negative waits count as zero, and a huge one simply does not come due within the day.
TEST_F(Scheduling, AnyNumberMakesAUsableWait) {
  node.After(Seconds(std::nan("")), Note("nan "));
  node.After(-1s, Note("negative "));
  node.After(Seconds(1e300), Note("huge "));
  stage.Advance(24h);
  EXPECT_THAT(log, ElementsAre("nan 0", "negative 0"));
}

}  // namespace
}  // namespace talvocar
