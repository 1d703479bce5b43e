/*
 * Stores a player's score on a leaderboard, and reads back the top rows with the player's own
 * rank. Both scripts first turn the request's code into a board and a day, which pick the scores
 * table and the rows in it. The top rows come from a query, but the rank from the rankings, for
 * the moment that the call carries.
 */
#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "backend/boards.h"
#include "backend/scripts.h"
#include "platform/game_code.h"

namespace talvocar::backend {
namespace {

constexpr std::array<std::string_view, 4> kKeptBoards = {"11", "12", "22", "32"};

template <class Codes>
bool Holds(const Codes& codes, std::string_view code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool IsGameCode(std::string_view code) {
  return std::ranges::any_of(kGames, [code](Game game) { return GameCodeOf(game) == code; });
}

/// A board as it stands today.
struct Board {
  std::string code;
  int day;
};

// A code is LB, two characters for the game, then the board's suffix. A daily board gets today's
// day, so each day starts empty; the kept ones share one fixed day.
Board ReadBoard(const ScriptCall& call) {
  const std::string code = call.request.Text("LB_CODE");
  // LB is tested first, so that substr(2, 2) can't start past the end of a short code and throw.
  Request::Require(code.starts_with("LB") && IsGameCode(code.substr(2, 2)), "LB_CODE");
  if (IsDailyBoard(code)) return {code, call.today};
  Request::Require(Holds(kKeptBoards, code.substr(4)), "LB_CODE");
  return {code, kKeptForEver};
}

/// A player's score on a board, the row that holds it, and the recorded game that it points to.
struct Entry {
  int score;
  std::int64_t id;
  std::string record_id;
};

std::optional<Entry> OwnScore(const ScriptCall& call, const Board& board) {
  // A table name can't be bound as a parameter, so it is joined to the text; the values are bound.
  const StatementLease row = call.database.Query(
      "SELECT score, id, record_id FROM " + ScoresTableOf(board.day) + " WHERE day = ? AND board = ? AND profile = ?",
      board.day, board.code, call.player);
  if (!row->executeStep()) return std::nullopt;
  return Entry{row->getColumn("score").getInt(), row->getColumn("id").getInt64(),
               row->getColumn("record_id").getString()};
}

// Equal scores go by the lower row id. The join leaves out a score whose profile has no account.
Json TopRows(Database& database, const Board& board) {
  const StatementLease row = database.Query(
      "SELECT code, name, avatar, score, level, experience FROM " + ScoresTableOf(board.day) +
          " AS scores JOIN accounts USING (profile) WHERE day = ? AND board = ? ORDER BY score DESC, scores.id LIMIT ?",
      board.day, board.code, kRowsOfABoard);
  Json rows = Json::array();
  while (row->executeStep()) {
    const Json level = {{"LV_1", row->getColumn("level").getInt()}, {"XP_1", row->getColumn("experience").getInt()}};
    rows.push_back({row->getColumn("code").getString(), row->getColumn("name").getString(),
                    row->getColumn("avatar").getInt(), row->getColumn("score").getInt(), level});
  }
  return rows;
}

Json OwnEntry(const ScriptCall& call, const Board& board) {
  const std::optional<Entry> own = OwnScore(call, board);
  if (!own) return Json::array();
  // The id is passed to settle ties; with nobody ahead the rank is 1.
  const std::int64_t ahead = call.rankings.CountAhead(board.day, board.code, own->score, own->id, call.moment);
  return Json::array({Json{{"rank", ahead + 1}, {"score", own->score}}});
}

}  // namespace

std::string ReadGame(const Request& request, std::string_view field) {
  std::string game = request.Text(field);
  Request::Require(IsGameCode(game), field);
  return game;
}

Json PushLeaderboard(const ScriptCall& call) {
  const Board board = ReadBoard(call);
  const int score = call.request.Integer("SCORE", 0, kMaxInt);
  const Request player = call.request.Record("PLAYER_INFO");
  player.CheckClaims({"USER_DBKEY", "PLAYER_CODE", "PLAYER_ID", "VERSION", "SYSTEM"});
  for (const char* count : {"NB_PLAY_HE", "NB_PLAY_OM"}) {
    if (player.Has(count)) player.Integer(count, 0, kMaxInt);
  }
  const std::string record_id = player.OptionalText("CODE_PARTIE");
  RequireAccount(call);
  const std::optional<Entry> old = OwnScore(call, board);
  // An equal score stops here too: with 50 stored, 50 changes nothing and 51 goes on. The stored
  // row thus keeps its id, and its place among ties.
  if (old && old->score >= score) return Json::object();
  // When the script runs as a read, it stops here and starts again in a write transaction, so the
  // steps above must bear running twice.
  call.database.Execute(
      "REPLACE INTO " + ScoresTableOf(board.day) + " (day, board, profile, score, record_id) VALUES (?, ?, ?, ?, ?)",
      board.day, board.code, call.player, score, record_id);
  // The old score's recorded game can no longer be read.
  if (old) {
    // Runs after the replacement, so that the old row no longer counts as a use. The recorded game
    // stays if the new score or another of the player's still points to it.
    call.database.Execute(
        "DELETE FROM records WHERE profile = ?1 AND record_id = ?2 AND NOT EXISTS "
        "(SELECT 1 FROM all_scores WHERE profile = ?1 AND record_id = ?2)",
        call.player, old->record_id);
  }
  return Json::object();
}

Json GetLeaderboard(const ScriptCall& call) {
  call.request.CheckClaims({"PLAYER_CODE", "PLAYER_ID"});
  const Board board = ReadBoard(call);
  return {{"TAB", TopRows(call.database, board)}, {"PLAYERSCORE", OwnEntry(call, board)}};
}

}  // namespace talvocar::backend
