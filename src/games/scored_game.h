#pragma once

#include <string>

#include "app/dialog_routes.h"
#include "app/game.h"
#include "games/banner.h"
#include "games/score_panel.h"
#include "online/boards.h"
#include "online/champion.h"
#include "ui/screen.h"
#include "ui/widgets/background.h"

namespace talvocar {

/// What a scored game needs of the hub that opened it.
class GameHost {
 public:
  /// The game has closed, and has killed every tween and delayed call. The host removes the screen and shows itself.
  virtual void Reopen() = 0;

 protected:
  ~GameHost() = default;
};

/// The frame of every scored game: the three ways to start, pause and quit, the continue prompt, the posting of the
/// score, the end dialog. A game adds its table and fills in the hooks.
///
/// The frame places the felt, the score panel (down to y 130, its points line at 170 to 212), the close button, the
/// banner and the prompt. A game may move the last two.
///
/// Every wait of a game must be a tween or a delayed call, so that a pause freezes it whole.
class ScoredGame : public Screen {
 public:
  // For the hub, once the screen is on the stage.

  /// Starts a free game on a new seed.
  void Open();
  /// Starts a duel. The champion must pass `CanReplay`.
  void Open(const Champion& champion);
  /// The seed must pass `CanDeal`.
  void OpenGameOfTheDay(int seed);

  /// Freezes the game behind the quit dialog. Does nothing while that or the end dialog is open, or while it is held.
  void PauseGame();
  /// Freezes the game with no question until `Release`: an interstitial covers it, and the player has not gone away.
  void Hold();
  void Release();
  /// The end dialog's answer.
  void EndGame(bool play_again);

 protected:
  struct Identity {
    const char* name;  ///< Of the screen.
    DialogCode quit_code;
  };

  ScoredGame(O_APP& app, GameHost& host, Game game, const Identity& identity);

  // Hooks.

  /// Resets the table and starts the banner. The frame has seeded `fg.generator` and reset its own part.
  virtual void StartGame() = 0;
  /// A press that is neither on the close button nor the answer to the prompt.
  virtual void OnTablePress(const Press& /*press*/) {}
  /// The player has answered the prompt, which waits no longer.
  virtual void OnContinue() = 0;
  /// The player wants another game on this screen.
  virtual void Restart() { Open(); }

  // Steps for the game to call.

  /// Blinks the prompt until the next press, which goes to `OnContinue`.
  void ShowContinue();
  /// Adds the points of a hand to the player's total or the champion's, and shows them.
  void AwardPoints(int points, bool to_champion);
  /// Posts `Score` to the boards of this mode. A free game that scored also uploads `TabRec`.
  void SaveScoresToLeaderboards();
  /// Awards the experience and opens the end dialog. A duel goes to the higher total, unless the player `forfeits` it.
  void HighlightGameOver(bool forfeits = false);

  PlayMode mode() const { return mode_; }
  /// Whether this is a duel.
  bool OnLine() const { return mode_ == PlayMode::kDuel; }

  O_BG& iO_BG;
  O_GAME_SCORE& GAME_SCORE;
  Node& CLOSE_MAIN;  ///< The close button.
  Banner& START;
  Text& Continu;  ///< The continue prompt.

  /// In a duel, the champion's rows. Otherwise it starts empty and takes this game's; only a free game's are uploaded.
  GameRecord TabRec;
  int Score = 0;
  int VilainScore = 0;    ///< The champion's total in a duel.
  bool GameOver = false;  ///< The game sets it when the last hand has been played.

 private:
  void OnPress(const Press& press) final;

  void Begin(PlayMode mode, int seed, GameRecord record);
  void BlinkContinu();
  /// The quit dialog's answer.
  void EXITGAME(bool yes);
  void Close();

  /// Raises the stored best score to `Score`.
  void CheckRecord();
  void Post(Board board, const std::string& record_id = {});
  /// Uploads the record ("partie") of a free game.
  void SaveWebPartie();
  /// Drops the boards of this mode from the cache.
  void ClearCurrentLB();

  GameHost& host_;
  Game game_;
  DialogCode quit_code_;
  PlayMode mode_ = PlayMode::kFree;
  Champion DefiObj;          ///< The opponent in a duel.
  int GameSeed = 0;          ///< The seed that dealt this game.
  int OldScore = 0;          ///< The best score when this game started.
  bool WaitForClic = false;  ///< The prompt waits for a press.
  bool held_ = false;        ///< Frozen under an interstitial, whose loss of focus is none of the player's.
  TaskHandle blink_;
};

}  // namespace talvocar
