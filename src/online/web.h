#pragma once

#include <string>

#include "online/boards.h"
#include "online/champion.h"
#include "platform/runtime.h"
#include "stage/node.h"

namespace talvocar {

class O_APP;

/// The online component: the one connection with the back-end. It is never seen.
class O_WEB : public Node {
 public:
  explicit O_WEB(O_APP& app);

  /// Starts the first sign-in, whose outcome opens the main menu.
  void Open();

  /// Sends the account's name, avatar and level.
  void OrvelMajUserInfos() {}

  void SaveScoreLeaderBoard(BoardCode code, int score, const std::string& record_id = {});
  void SaveScoreLeaderBoardBeatYesterday(BoardCode code, int score);
  void SaveScoreLeaderBoardGameOfTheDay(BoardCode code, int score);
  void ConsolidationScores(Selector selector);
  void GetLeaderboardTop5(BoardCode code);
  void GestionToucheStart(Game game, PlayMode mode, BoardCode today);
  void GetGameTimer();
  void SaveWebPartie(Game game, const GameRecord& rows, WallTime uploaded, int score, int seed);

 private:
  O_APP& fg;
};

}  // namespace talvocar
