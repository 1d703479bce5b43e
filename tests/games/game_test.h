#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "support/app_test.h"

namespace talvocar {

/// Stands between the application and its back-end: notes what the games send, and can put up a champion.
class GameWire final : public Transport {
 public:
  struct Recording {
    int seed = 0;
    std::string rows;  ///< As they are sent: "[2,1,0.5][2,-1,-1]".
  };

  explicit GameWire(Transport& backend) : backend_(backend) {}

  void Post(const WireRequest& request, Done done) override;

  std::vector<std::string> scores;  ///< Each as its board and score: "LB2111 133".
  std::vector<Recording> uploads;
  std::optional<Recording> champion;  ///< If set, every duel is allowed and is against this game.

 private:
  Transport& backend_;
};

/// Plays the scored games from the main menu.
class GameTest : public AppTest {
 protected:
  GameTest() { transport = &wire; }

  /// Starts the application and opens the hub behind a button of the menu, such as "BTN_P_1".
  void OpenHub(std::string_view button);
  /// On the hub: chooses the mode and waits for the server's word on it.
  void ChooseMode(PlayMode mode);
  /// On the hub: starts that mode, and returns at the moment when the game opens, with `wire.scores` empty.
  void StartGame(PlayMode mode = PlayMode::kFree);

  GameWire wire{embedded};
};

}  // namespace talvocar
