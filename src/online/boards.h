#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"

namespace talvocar {

/// The leaderboards that each game has. The number ends the board's code.
enum class Board {
  kAllTime = 11,
  kDuelToday = 21,
  kDuelAllTime = 22,
  kFreeToday = 23,
  kDayToday = 31,
  kDayAllTime = 32,
};

struct BoardCode {
  Game game;
  Board board;

  bool operator==(const BoardCode&) const = default;

  /// As it is sent, such as "LB1123".
  std::string Text() const;
};

struct BoardRow {
  std::string player_code;
  std::string name;
  int avatar = 0;
  int score = 0;
  int level = 0;
};

/// Where the player stands on a board.
struct OwnEntry {
  int rank = 0;
  int score = 0;
};

/// A board as the server last gave it.
struct Leaderboard {
  std::vector<BoardRow> TAB;            ///< The best rows, from the first place down.
  std::optional<OwnEntry> PLAYERSCORE;  ///< None when the player is not on the board.
};

/// What is known of every board.
class LeaderboardCache {
 public:
  /// Null for a board that has not been fetched since it was last cleared, or that has failed.
  const Leaderboard* Find(BoardCode code) const;
  bool failed(BoardCode code) const;

  void Keep(BoardCode code, Leaderboard board) { entries_[code.Text()] = {std::move(board), false}; }
  void Clear(BoardCode code) { entries_[code.Text()] = {}; }
  void Clear() { *this = {}; }
  /// Marks every board as failed, until it is cleared or fetched again.
  void FailAll();

 private:
  struct Entry {
    std::optional<Leaderboard> board;
    bool failed = false;
  };

  std::map<std::string, Entry> entries_;
  bool others_failed_ = false;  ///< Holds for the boards that have no entry.
};

}  // namespace talvocar
