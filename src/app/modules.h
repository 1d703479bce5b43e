#pragma once

#include <functional>
#include <memory>

#include "online/boards.h"
#include "online/champion.h"
#include "ui/help_book.h"
#include "ui/screen.h"

namespace talvocar {

/// A part of the application that the main menu opens. It is made anew for each visit, and leaves by calling the menu
/// holder's `Reopen` and then its own remover of `O_APP`.
class Module : public Screen {
 public:
  using Screen::Screen;

  /// Called once it is on the stage.
  virtual void Init() {}
  virtual void Open() = 0;
  /// The application is ending in good order while the module is open.
  virtual void OnExit() {}
};

/// The hub of the scored games, as the shell sees it.
class Hub : public Module {
 public:
  using Module::Module;

  /// The application has lost the focus: the running game pauses, or the board stops refreshing.
  virtual void notFocused() = 0;
  /// The application has the focus again, and the leaderboard cache has been emptied.
  virtual void focused() = 0;

  /// Whether a game's screen is open.
  virtual bool GAMEISON() const = 0;
  /// Awards experience; `points` is before the level's multiplier.
  virtual void AddXp(int points) = 0;
  /// The end-of-game dialog's answer, for the running game.
  virtual void EndGame(bool play_again) = 0;

  // Answers of the online component.

  /// That board has arrived in the cache.
  virtual void AfficheTop5(BoardCode code) = 0;
  /// No board can be had: the ranking panel hides its table.
  virtual void ClearRanking() = 0;
  /// The day's seed and its end have arrived.
  virtual void RetourLoadTimer() = 0;
  /// Whether START is allowed.
  virtual void RetourGestionToucheStart(const StartPermission& permission) = 0;
  /// The server could not be asked whether START is allowed.
  virtual void RetourGestionToucheStartNoWeb() = 0;
  /// Whether the duel's opening score was registered.
  virtual void RetourValidStartBeatYesterday(bool registered) = 0;
  /// Whether the opening score of the game of the day was registered.
  virtual void RetourValidStartGameOfTheDay(bool registered) = 0;
};

/// The screen that the push/fold module opens on.
enum class NashMode { kHand = 1, kChart = 2, kTrainer = 3 };

/// How the shell makes the modules, of which it knows nothing else.
struct Modules {
  std::function<std::unique_ptr<Hub>(O_APP&)> hub;
  std::function<std::unique_ptr<Module>(O_APP&)> guess_who;
  std::function<std::unique_ptr<Module>(O_APP&)> odds;
  std::function<std::unique_ptr<Module>(O_APP&, NashMode)> push_fold;
  HelpBook help;
};

}  // namespace talvocar
