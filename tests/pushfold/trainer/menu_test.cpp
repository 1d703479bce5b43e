#include "pushfold/trainer/trainer_test.h"
#include "stage/text.h"

namespace talvocar::pushfold {
namespace {

using testing::ElementsAre;

constexpr int kOff = 1;
constexpr int kOn = 2;
constexpr int kLocked = 3;

class TrainerMenu : public TrainerTest {
 protected:
  /// The frames of the radio buttons `prefix` 1 to `count`.
  std::vector<int> Radios(const std::string& prefix, int count) const {
    std::vector<int> frames;
    for (int number = 1; number <= count; ++number) frames.push_back(FrameAt(prefix + std::to_string(number)));
    return frames;
  }
  std::string DismissAlert() {
    std::string text = TextAt("O_ALERT/LEBELLE");
    Tap("O_ALERT/O_BTN_YES");
    return text;
  }
};

TEST_F(TrainerMenu, ARunUnlocksRegForGood) {
  OpenTrainer();
  Tap("dRB_DIFF_2");
  EXPECT_EQ(DismissAlert(), "\r\r\rComplete FISH level achievement to unlock REG level.");
  EXPECT_THAT(Radios("RB_DIFF_", 3), ElementsAre(kOn, kLocked, kLocked));

  StartRun();
  for (int hand = 0; hand < 14; ++hand) {
    Play(true);
    GoOn();
  }
  Leave();
  EXPECT_EQ(DismissAlert(), "\r\r\rYou have unlock REG level, congratulation");
  EXPECT_TRUE(Stored().gTrainAchievement.completed[0]);
  EXPECT_EQ(TextAt("iO_POUR_GLOBAL/PourcentTxt"), "100 %");

  OpenTrainer();
  EXPECT_FALSE(Shows("O_ALERT"));
  EXPECT_EQ(TextAt("StatGlobalTxt"), "Hands 14");
  Tap("dRB_DIFF_2");
  EXPECT_THAT(Radios("RB_DIFF_", 3), ElementsAre(kOff, kOn, kLocked));
  EXPECT_EQ(TextAt("StatGlobalTxt"), "Hands 0");
  Tap("dRB_DIFF_3");
  EXPECT_EQ(DismissAlert(), "\r\r\rComplete REG level achievement to unlock PRO level.");
  StartRun();
  EXPECT_EQ(TextAt("txtLevel"), "Reg");
  Play(true);
  Leave();
  EXPECT_THAT(Stored().gTrainAchievement.points, ElementsAre(100, 1, 0));

  Tap("iO_NASH_TRAINING/CLOSE");
  EXPECT_FALSE(Shows("O_NASH"));
  Wait(2s);
  OpenModule("BTN_W_3");
  EXPECT_THAT(Radios("RB_DIFF_", 3), ElementsAre(kOn, kOff, kLocked));
}

TEST_F(TrainerMenu, CompletionsNotYetAnnouncedStackTheirAlerts) {
  OpenTrainerWith({.gTrainAchievement = {.points = {100, 100, 100}}});
  EXPECT_EQ(DismissAlert(), "\r\r\rYou have completed PRO level , congratulation");
  EXPECT_EQ(DismissAlert(), "\r\r\rYou have unlock PRO level, congratulation");
  EXPECT_EQ(DismissAlert(), "\r\r\rYou have unlock REG level, congratulation");
  EXPECT_THAT(Radios("RB_DIFF_", 3), ElementsAre(kOn, kOff, kOff));
  EXPECT_THAT(Stored().gTrainAchievement.completed, ElementsAre(true, true, true));
}

TEST_F(TrainerMenu, AResetClearsOnlyTheSessionOfTheChosenLevel) {
  TrainerRecord record{.TableStatsSession = {{{25, 11}, {3, 2}, {}}}, .gTrainAchievement = {.points = {40, 0, 0}}};
  record.TableStats.At(Level::kFish, {AnteGroup::kHeadsUp, 3, Seat::kHeadsUpCaller}) = {30, 21};
  OpenTrainerWith(record);
  Tap("RAZT");
  Tap("O_YESNO/O_BTN_NO");
  EXPECT_EQ(TextAt("iO_POUR_SESSION/PourcentTxt"), "44 %");

  Tap("RAZ");
  Tap("O_YESNO/O_BTN_YES");
  Wait(1s);
  EXPECT_EQ(TextAt("StatSessionTxt"), "Hands 0");
  EXPECT_EQ(At("iO_POUR_SESSION/iO_POURCENT_BARRE").width(), 0);
  EXPECT_NEAR(At("iO_POUR_GLOBAL/iO_POURCENT_BARRE").width(), 0.7 * At("iO_POUR_GLOBAL").width(), 1);
  record.TableStatsSession[0] = {};
  EXPECT_TRUE(Stored() == record);
}

TEST_F(TrainerMenu, CustomSettingsKeepAChoiceInEachGroupAndDecideWhatIsDealt) {
  OpenTrainer();
  Tap("dRB_CUSTOM");
  for (const char* area : {"D_POS_2", "D_POS_3", "D_POS_1", "D_BB_1", "D_BB_3", "D_ANTE_1", "D_ANTE_4"}) Tap(area);
  EXPECT_THAT(Radios("RB_POS_", 4), ElementsAre(kOn, kOff, kOff, kOff));
  EXPECT_EQ(TextAt("txt_Custom_lib"), "from Hj-3 to Hj-1\rfrom 5 to 7 Big Blinds\rNo ante, 20 %");
  EXPECT_FALSE(Shows("D_HU_SB"));

  // Heads-up, the ring's choices wait out of sight. The no-ante choice shows on whatever is done to it.
  Tap("D_POS_4");
  EXPECT_FALSE(Shows("D_POS_1") || Shows("D_ANTE_4"));
  for (const char* area : {"D_HU_SB", "D_HU_BB", "D_ANTE_1"}) Tap(area);
  EXPECT_EQ(FrameAt("RB_ANTE_1"), kOn);
  EXPECT_EQ(TextAt("txt_Custom_lib"), "Heads Up: Big Blind\rfrom 5 to 7 Big Blinds\rNo ante");
  Tap("BACK");
  EXPECT_EQ(store.Read("MURDELIX")["gTrainTabValeursCustom"].dump(),
            "[[1,1,1,1,2,2,2,1,1,1],[1,1,1,1,1,2,2,2],[1,1,1,2],[2,1]]");
  EXPECT_TRUE(Stored().gTrainIsHu);

  Tap("dRB_CUSTOM");
  Tap("D_POS_4");
  Tap("O_BTN_APPLY");
  EXPECT_EQ(TextAt("txt_Custom_lib"), "from Hj-3 to Hj-1\rfrom 5 to 7 Big Blinds\rante 20 %");
  StartRun();
  const Situation dealt = ReadTable().situation;
  EXPECT_TRUE(dealt.group == AnteGroup::kTwenty && dealt.seat > Seat::kHijack && dealt.stack >= 5 && dealt.stack <= 7);
}

TEST_F(TrainerMenu, StatisticsShowEachGroupThatPassesTheAnteFilter) {
  TrainerRecord record;
  record.TableStats.At(Level::kFish, {AnteGroup::kTwenty, 1, Seat::kCutoff}) = {25, 11};
  record.TableStats.At(Level::kFish, {AnteGroup::kNoAnte, 8, Seat::kHijack}) = {9, 9};
  record.TableStats.At(Level::kFish, {AnteGroup::kHeadsUp, 9, Seat::kHeadsUpPusher}) = {10, 10};
  record.TableStats.At(Level::kFish, {AnteGroup::kHeadsUp, 10, Seat::kHeadsUpCaller}) = {20, 10};
  OpenTrainerWith(record);
  Tap("Stats");
  Wait(0.5s);
  EXPECT_EQ(TextAt("RecordPlay"), "Hands 64");
  const struct {
    std::string bar;
    const char* rate;
    int band;
  } shown[] = {{"B_31", "44.00 %", 4}, {"B_43", "66.67 %", 3}, {"B_43_1", "100 %", 2}, {"B_43_2", "50.00 %", 3}};
  for (const auto& [bar, rate, band] : shown) {
    EXPECT_EQ(TextAt(bar + "/PourcentTxt"), rate);
    EXPECT_EQ(FrameAt(bar + "/BARRE_COUL"), band);
    EXPECT_NEAR(At(bar + "/iO_POURCENT_BARRE").width(), std::stod(rate) / 100 * At(bar).width(), 1);
  }
  EXPECT_EQ(TextAt("B_22/NbMainsTxt"), "9 Hands");
  EXPECT_EQ(dynamic_cast<const Text&>(At("B_22/NbMainsTxt")).style().color, Color::Rgb(0xFF0000));
  EXPECT_FALSE(Shows("B_22/PourcentTxt") || Shows("B_11/NbMainsTxt"));

  for (const char* area : {"D_ANTE_1", "D_ANTE_2", "D_ANTE_3", "D_ANTE_4", "CLOSE_STATS", "StatsT"}) Tap(area);
  EXPECT_THAT(Radios("RB_ANTE_", 4), ElementsAre(kOff, kOff, kOff, kOn));
  EXPECT_EQ(TextAt("iO_POUR/PourcentTxt"), "44 %");
  EXPECT_EQ(At("B_43").alpha(), 0.1);
}

}  // namespace
}  // namespace talvocar::pushfold
