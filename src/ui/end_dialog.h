#pragma once

#include "online/champion.h"
#include "stage/text.h"
#include "ui/screen.h"

namespace talvocar {

class O_BARRE_XP;
class O_WHO_PLAYER_MENU;
class Stars;

/// How a duel ended.
enum class Verdict { kWon, kTie, kLost };

/// The dialog that closes a scored game. Its answer, to play again or to leave, goes to the hub.
class O_ENDGAME : public Screen {
 public:
  explicit O_ENDGAME(O_APP& app);

  /// The result of a free game or a game of the day. `best` is the best score as it stood when the game started.
  void Open(int score, int best);
  /// The result of a duel ("defi").
  void OpenOnLineDefi(Verdict verdict, const Champion& champion, int score, int champion_score);

 protected:
  void OnPress(const Press& press) override;

 private:
  enum Frame { kScoreView = 1, kDuelView };

  void AddScoreView();
  void AddDuelView();

  void SlideIn(Frame view);
  void Blink(Node& line);
  void Close(bool play_again);

  Node* iO_ENDGAME_SUB = nullptr;  ///< The panel of a free game or a game of the day.
  Text* T_SCORE = nullptr;
  Text* T_BEST = nullptr;
  Text* t_NEWRECORD = nullptr;
  Stars* stars_ = nullptr;
  O_BARRE_XP* experience_ = nullptr;

  Node* iO_ENDGAME_SUB_W = nullptr;     ///< The panel of a duel.
  Text* t_YOULOOSE = nullptr;           ///< The verdict, whichever it is.
  Text* SCORE = nullptr;                ///< The player's.
  Text* SCORE_V = nullptr;              ///< The champion's.
  Text* NAME = nullptr;                 ///< The champion's.
  O_WHO_PLAYER_MENU* AVATAR = nullptr;  ///< The champion's.
  O_WHO_PLAYER_MENU* own_avatar_ = nullptr;

  TaskHandle TweenRecord;  ///< The next step of the blink.
};

}  // namespace talvocar
