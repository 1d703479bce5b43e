// The part of the scored game frame that tells the store and the back-end of a game.

#include "app/app.h"
#include "games/scored_game.h"
#include "online/game_record.h"
#include "online/web.h"

namespace talvocar {

void ScoredGame::CheckRecord() { fg.CheckRecord(game_, Score); }

// The all-time board gets the score in each mode, even 0, and a duel also posts to its own two
// boards regardless of the score. Free games and games of the day go further only above 0.
void ScoredGame::SaveScoresToLeaderboards() {
  Post(Board::kAllTime);
  fg.gLeaderBoards.Clear({game_, Board::kAllTime});
  if (OnLine()) {
    Post(Board::kDuelToday);
    Post(Board::kDuelAllTime);
    return;
  }
  if (Score <= 0) return;
  if (mode_ == PlayMode::kDay) {
    Post(Board::kDayToday);
    Post(Board::kDayAllTime);
    ClearCurrentLB();
  } else {
    // Must run before the post, because it sets the `gCurrentSaveGameId` that links the score to
    // its record.
    SaveWebPartie();
    Post(Board::kFreeToday, fg.gCurrentSaveGameId);
  }
  CheckRecord();
}

void ScoredGame::Post(Board board, const std::string& record_id) {
  fg.iO_WEB->SaveScoreLeaderBoard({game_, board}, Score, record_id);
}

void ScoredGame::SaveWebPartie() {
  // Read once, so that the record's id and its upload carry the same time.
  const WallTime now = fg.device().runtime.Now();
  fg.gCurrentSaveGameId = RecordId(game_, fg.USER_LOGIN, now);
  fg.iO_WEB->SaveWebPartie(game_, TabRec, now, Score, GameSeed);
}

void ScoredGame::ClearCurrentLB() {
  const auto clear = [this](Board today, Board all_time) {
    fg.gLeaderBoards.Clear({game_, today});
    fg.gLeaderBoards.Clear({game_, all_time});
  };
  // A free game has no all-time board of its own and clears the shared one. The other modes clear
  // their own pair here, and `SaveScoresToLeaderboards` drops the shared board for them.
  switch (mode_) {
    case PlayMode::kFree:
      return clear(Board::kFreeToday, Board::kAllTime);
    case PlayMode::kDuel:
      return clear(Board::kDuelToday, Board::kDuelAllTime);
    case PlayMode::kDay:
      return clear(Board::kDayToday, Board::kDayAllTime);
  }
}

}  // namespace talvocar
