/*
 * Runs a scored game from opening to closing, while the derived game deals and judges. All ways to
 * start meet in `Begin`, which resets the state and hands over to `StartGame`; presses then go to
 * the close button, the prompt or the table. A pause freezes the stage's scheduler, and the answer
 * to the quit dialog resumes it or closes the game.
 */
#include "games/scored_game.h"

#include <utility>

#include "app/app.h"
#include "stage/stage.h"
#include "ui/dialogs.h"
#include "ui/end_dialog.h"

namespace talvocar {
namespace {

constexpr Seconds kPromptBlink = 0.25s;

constexpr Verdict VerdictByTotals(int player, int champion) {
  if (player == champion) return Verdict::kTie;
  return player > champion ? Verdict::kWon : Verdict::kLost;
}

}  // namespace

void ScoredGame::Open() { Begin(PlayMode::kFree, fg.GetNewSeed(), {}); }

void ScoredGame::Open(const Champion& champion) {
  // Must be set before `Begin`, which fills the score panel from it.
  DefiObj = champion;
  Begin(PlayMode::kDuel, champion.SEED, champion.tabrec);
}

void ScoredGame::OpenGameOfTheDay(int seed) { Begin(PlayMode::kDay, seed, {}); }

void ScoredGame::Begin(PlayMode mode, int seed, GameRecord record) {
  mode_ = mode;
  fg.generator.seed = GameSeed = seed;
  TabRec = std::move(record);
  Score = VilainScore = 0;
  GameOver = WaitForClic = false;
  // Kept apart because `CheckRecord` can raise the stored best during the game, while the end
  // dialog needs the one from before.
  OldScore = fg.gBestScoresObject[game_];
  if (OnLine()) {
    GAME_SCORE.Init(DefiObj, fg.TABCERTFIED);
  } else {
    GAME_SCORE.Init(OldScore);
  }
  iO_BG.Init();
  Continu.SetVisible(false);
  Present();
  StartGame();
}

void ScoredGame::OnPress(const Press& press) {
  if (press.Hits(CLOSE_MAIN)) return PauseGame();
  if (!WaitForClic) return OnTablePress(press);
  // Cleared before the hook, so that a game may call `ShowContinue` again from inside it.
  WaitForClic = false;
  OnContinue();
}

void ScoredGame::ShowContinue() {
  WaitForClic = true;
  // A blink left over from the prompt just answered carries on for the new one. Starting another
  // would leave two chains toggling the same text.
  if (blink_.pending()) return;
  Continu.SetVisible(false);
  BlinkContinu();
}

void ScoredGame::BlinkContinu() {
  // After the answer, the pending call runs one last time to hide the text, and the chain ends
  // there.
  Continu.SetVisible(WaitForClic && !Continu.visible());
  if (WaitForClic) blink_ = After(kPromptBlink, [this] { BlinkContinu(); });
}

void ScoredGame::AwardPoints(int points, bool to_champion) {
  if (to_champion) {
    GAME_SCORE.UpdateScoreVilain(VilainScore += points);
  } else {
    GAME_SCORE.UpdateScore(Score += points);
  }
  GAME_SCORE.AfficheNbPoints(points);
}

void ScoredGame::HighlightGameOver(bool forfeits) {
  ClicOff();
  if (Score > 0) fg.AddXp(XpKind::PLAYGAME);
  if (OnLine()) {
    // A forfeit loses even with the higher total.
    const Verdict verdict = forfeits ? Verdict::kLost : VerdictByTotals(Score, VilainScore);
    if (verdict == Verdict::kWon) {
      fg.AddXp(XpKind::BYC_BEAT);
      fg.NextLevel(Congratulation::kChampionBeaten, game_);
    }
    fg.iO_ENDGAME->OpenOnLineDefi(verdict, DefiObj, Score, VilainScore);
  } else {
    fg.iO_ENDGAME->Open(Score, OldScore);
  }
  CheckRecord();
}

void ScoredGame::PauseGame() {
  if (held_ || fg.iO_QUITGAME->visible() || fg.iO_ENDGAME->visible()) return;
  stage().scheduler().PauseAll();
  // Stores a new best now, as the player may quit from the dialog without reaching the end of the
  // game.
  CheckRecord();
  fg.iO_QUITGAME->Open(quit_code_, mode_);
}

void ScoredGame::Hold() {
  held_ = true;
  stage().scheduler().PauseAll();
}

void ScoredGame::Release() {
  // Does nothing without a `Hold` before it; otherwise it would set a game moving again behind the
  // quit dialog.
  if (std::exchange(held_, false)) stage().scheduler().ResumeAll();
}

void ScoredGame::EXITGAME(bool yes) { yes ? Close() : stage().scheduler().ResumeAll(); }

void ScoredGame::EndGame(bool play_again) { play_again ? Restart() : Close(); }

void ScoredGame::Close() {
  Dismiss();
  ClearCurrentLB();
  // Delayed calls hold `this`, so they must be gone before the host removes the screen.
  stage().scheduler().KillAll();
  host_.Reopen();
}

}  // namespace talvocar
