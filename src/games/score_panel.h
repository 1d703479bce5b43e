#pragma once

#include <functional>
#include <string>
#include <vector>

#include "online/champion.h"
#include "stage/text.h"

namespace talvocar {

class O_WHO_PLAYER_MENU;

/// A score that counts up to each new value.
class Tally : public Text {
 public:
  Tally(std::string name, const Rect& place, const TextStyle& style) : Text(std::move(name), place, style, "0") {}

  /// Shows `value` at once.
  void Reset(int value);
  /// Counts from the last target, wherever that count stands, to the new one.
  void CountTo(int target, Seconds time);

  std::function<void(int shown)> on_count;

 private:
  int target_ = 0;
  TaskHandle count_;
};

/// The panel `GAME_SCORE` at the top of a scored game: the player's total beside his best or the champion's total.
class O_GAME_SCORE : public Node {
 public:
  O_GAME_SCORE();

  /// Starts a free game or a game of the day, with the best score to beat.
  void Init(int best);
  /// Starts a duel. `certified` holds the codes of the certified players.
  void Init(const Champion& champion, const std::vector<std::string>& certified);

  /// Counts the player's total up to `score`. Past the best score, that line climbs with it.
  void UpdateScore(int score, Seconds time = 1s) { CurScore->CountTo(score, time); }
  /// The same for the champion's total.
  void UpdateScoreVilain(int score, Seconds time = 1s) { CurScoreVilain->CountTo(score, time); }
  /// Shows the points of a hand, under the time bar.
  void AfficheNbPoints(int points);
  void HidePoints() { txtCurScore->SetVisible(false); }
  /// Makes the champion's avatar pulse.
  void BlinkVilain();

 private:
  enum Frame { kAlone = 1, kDuel };

  void Reset(Frame view);

  int vBestScore = 0;  ///< The best score when the game started.
  Tally* CurScore;     ///< The player's total.
  Node* best_side_;
  Text* BestScore;
  Node* champion_side_;
  Text* VILLAIN_NAME;         ///< The champion's nickname.
  Tally* CurScoreVilain;      ///< His total.
  O_WHO_PLAYER_MENU* AVATAR;  ///< His face.
  Text* txtCurScore;          ///< The points of the last hand.
};

}  // namespace talvocar
