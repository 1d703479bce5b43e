/*
 * Runs the trainer's home screen: it shows levels, rates and settings, and starts runs of hands.
 * START leads through a short delay to Start, which collects the matching hands into run_;
 * NextHand then draws from it and opens the table. RetourMain closes the circle by saving and
 * refreshing what the hands may have changed. vLevel decides which statistics are shown and which
 * hands are dealt.
 */
#include "pushfold/trainer/trainer_menu.h"

#include "app/app.h"
#include "pushfold/pushfold_module.h"
#include "pushfold/trainer/custom_screen.h"
#include "pushfold/trainer/progress.h"
#include "pushfold/trainer/statistics_screen.h"
#include "pushfold/trainer/summary.h"
#include "pushfold/trainer/table_screen.h"

namespace talvocar::pushfold {
namespace {

constexpr Seconds kRateSlide = 1s;
constexpr Seconds kStartSwing = 0.3s;
// Longer than the swing of START, which with its one repeat takes 0.6 s.
constexpr Seconds kStartDelay = 0.7s;

// Indexed by the level completed, not by the one unlocked: the entry for kFish announces REG.
constexpr PerLevel<const char*> kCompletedAlerts{"\r\r\rYou have unlock REG level, congratulation",
                                                 "\r\r\rYou have unlock PRO level, congratulation",
                                                 "\r\r\rYou have completed PRO level , congratulation"};

// Meant for locked levels only; whatever is not kReg gets the text for PRO.
const char* LockedAlert(Level level) {
  return level == Level::kReg ? "\r\r\rComplete FISH level achievement to unlock REG level."
                              : "\r\r\rComplete REG level achievement to unlock PRO level.";
}

}  // namespace

void O_TRAIN_MENU::Open() {
  // The handler captures `this`, so its registration is tied to the screen's lifetime.
  fg.dialog_routes.Register(DialogCode::TRAIN_RAZ, lifetime(), [this](bool yes) { TRAIN_RAZ(yes); });
  Present();
  Gestionlock();
  ShowSummary(CreateLibelleCustom(fp.gTrainTabValeursCustom, fp.gTrainIsHu));
  AfficheStatsSession();
  AfficheRecordGlobaux();
}

void O_TRAIN_MENU::OnPress(const Press& press) {
  if (press.Hits("HELP")) return fg.Help(HelpType::NASH_TRAIN);
  if (press.Hits("CLOSE")) return fp.Close();
  if (press.Hits("RAZ")) return fg.OpenYesNo("\rDo you want reinit the session ?", DialogCode::TRAIN_RAZ);
  if (press.Hits(*START)) return PressStart();
  // IndexIn gives a negative number when no tile was hit, and the later checks then get their
  // turn.
  if (const int level = press.IndexIn(levels_); level >= 0) return ChooseLevel(kLevels[level]);
  if (press.Hits("Stats")) {
    ClicOff();
    iO_TRAINING_STATS->Open(vLevel);
  } else if (press.Hits("dRB_CUSTOM")) {
    ClicOff();
    iO_CUSTOM->Open();
  }
}

void O_TRAIN_MENU::Gestionlock() {
  const std::vector<Level> completed = CompleteLevels(fp.gTrainAchievement);
  for (const Level level : completed) fg.Alert(kCompletedAlerts[IndexOf(level)]);
  // RetourMain has already saved before it calls this, so a completion found here needs a save of
  // its own.
  if (!completed.empty()) fp.Save();
  ShowLevels();
}

void O_TRAIN_MENU::ShowLevels() {
  for (const Level level : kLevels) {
    ChoiceTile& tile = *levels_[IndexOf(level)];
    IsUnlocked(fp.gTrainAchievement, level) ? tile.Set(level == vLevel) : tile.Lock();
  }
}

void O_TRAIN_MENU::ChooseLevel(Level level) {
  if (level == vLevel) return;
  // A locked level leaves vLevel as it was, so the chosen level is one that can be played.
  if (!IsUnlocked(fp.gTrainAchievement, level)) return fg.Alert(LockedAlert(level));
  vLevel = level;
  ShowLevels();
  AfficheRecordGlobaux();
  AfficheStatsSession();
  levels_[IndexOf(level)]->AnimeIcone();
}

void O_TRAIN_MENU::RateRow::Show(Tally tally) const {
  bar->SetVal(tally, kRateSlide);
  hands->SetText(HandsText(tally));
}

void O_TRAIN_MENU::AfficheStatsSession() { session_.Show(fp.TableStatsSession[IndexOf(vLevel)]); }

void O_TRAIN_MENU::AfficheRecordGlobaux() { overall_.Show(CalculStatsGenerales(fp.TableStats, vLevel)); }

void O_TRAIN_MENU::TRAIN_RAZ(bool yes) {
  // Runs for both answers, before a "no" returns.
  fg.RAZYESNO();
  if (!yes) return;
  // Clears the chosen level's session only. The overall rate comes from TableStats and stays.
  fp.TableStatsSession[IndexOf(vLevel)] = {};
  AfficheStatsSession();
  fp.Save();
}

void O_TRAIN_MENU::PressStart() {
  ClicOff();
  START->Tween({.scale = 1.2}, {.duration = kStartSwing, .ease = Ease::kExpoInOut, .repeats = 1});
  After(kStartDelay, [this] { Start(); });
}

void O_TRAIN_MENU::Start() {
  // The new run replaces the last one, so changed settings take effect at the next start.
  run_ = Run(SelectHands(fp.TablesHandsTrainning, vLevel, fp.gTrainTabValeursCustom, fp.gTrainIsHu));
  // If no hand fits the settings, the table stays closed and the menu takes presses again.
  // Otherwise they stay off until RetourMain.
  run_.empty() ? ClicOn() : NextHand();
}

void O_TRAIN_MENU::NextHand() {
  const QuizHand quiz = run_.Next(fg.chance());
  // The quiz is drawn first because the villains' stacks depend on its situation.
  iO_MAIN_TRAINING->Open({quiz, vLevel, DrawVillainStacks(quiz.situation, fg.chance())});
}

void O_TRAIN_MENU::RetourMain() {
  fp.Save();
  Gestionlock();
  AfficheRecordGlobaux();
  AfficheStatsSession();
  fg.Show_Inter();
  ClicOn();
}

}  // namespace talvocar::pushfold
