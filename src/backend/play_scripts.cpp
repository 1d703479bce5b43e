/*
 * Answers the calls around a game: whether a player may start today's duel or game of the day,
 * which seed the day has, and the storing of a finished game. A stored game comes back into play
 * the next day, when the record of yesterday's best free-play score becomes the champion that a
 * duel is played against. The day's seed lives in the database, so the start of the day's game and
 * the separate request for the seed give the same number.
 */
#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "backend/boards.h"
#include "backend/record_size.h"
#include "backend/scripts.h"
#include "platform/backend_rules.h"

namespace talvocar::backend {
namespace {

static_assert(kMaxRecordBytes < kMaxBodyBytes, "the longest game must fit in one request");

constexpr const char* kDuelPlayed = "You have played today's duel.\rA new champion awaits tomorrow!";
constexpr const char* kDayGamePlayed = "You have played today's game.\rCome back tomorrow for a new deal!";
constexpr const char* kNoChampion = "No champion yesterday.\rTop today's free play to be the next!";

// The first call of a day draws the seed and stores it; later calls find the row and write
// nothing. Both paths end by reading the row, so the caller gets what is stored.
std::int64_t SeedOfToday(const ScriptCall& call) {
  if (!call.database.HasRow("SELECT 1 FROM seeds WHERE day = ?", call.today)) {
    call.database.WillWrite();  // before the draw, which must happen once
    call.database.Execute("INSERT INTO seeds (day, seed) VALUES (?, ?)", call.today,
                          call.chance.KwRandom(kLowestSeed, kHighestSeed));
  }
  return call.database.Integer("SELECT seed FROM seeds WHERE day = ?", call.today);
}

/// The best of yesterday's free play whose own recorded game is stored, or null.
Json Champion(const ScriptCall& call, const std::string& game) {
  // The inner joins drop a score without its record or account, so the next best takes its place;
  // of equal scores, the lowest row id wins. The table name is concatenated because SQL cannot
  // bind one as a parameter.
  const StatementLease row =
      call.database.Query("SELECT data, avatar, name, seed, code, date FROM " + ScoresTableOf(call.today - 1) +
                              " AS scores JOIN records USING (profile, record_id) JOIN accounts USING (profile) "
                              "WHERE scores.day = ? AND board = ? AND game = ? ORDER BY score DESC, scores.id LIMIT 1",
                          call.today - 1, "LB" + game + "23", game);
  if (!row->executeStep()) return nullptr;
  return {{"DATA", row->getColumn("data").getString()},        {"AVATAR", row->getColumn("avatar").getInt()},
          {"NAME", row->getColumn("name").getString()},        {"SEED", row->getColumn("seed").getInt()},
          {"PLAYER_CODE", row->getColumn("code").getString()}, {"DATE", row->getColumn("date").getString()}};
}

Json Allowed() { return {{"status", kStatusOk}, {"YES", true}}; }
// Being refused a start is a normal answer with kStatusOk, told by YES and RETTEXTE, unlike the
// Refusal that SavePartie throws.
Json Refused(const char* text) { return {{"status", kStatusOk}, {"YES", false}, {"RETTEXTE", text}}; }

// A missing champion is reported first, even to a player who has already played. One who has
// played still gets the champion's game along with the refusal.
Json StartOfDuel(const ScriptCall& call, const std::string& game, bool played) {
  const Json champion = Champion(call, game);
  if (champion.is_null()) return Refused(kNoChampion);
  Json answer = played ? Refused(kDuelPlayed) : Allowed();
  answer["BYCDATA"] = Json::array({Json{{"data", champion}}});
  return answer;
}

Json StartOfDayGame(const ScriptCall& call, bool played) {
  if (played) return Refused(kDayGamePlayed);
  Json answer = Allowed();
  answer["SEED"] = SeedOfToday(call);
  return answer;
}

}  // namespace

// Stores nothing, so a start can be asked for again until today's score is on the board. For mode
// 2, CODELB must be "LB", the game, then "21".
Json ToucheStart(const ScriptCall& call) {
  const std::string game = ReadGame(call.request, "CODE");
  const std::string mode = call.request.Text("GAME");
  Request::Require(mode == "2" || mode == "3", "GAME");
  const std::string board = "LB" + game + mode + "1";
  Request::Require(call.request.Text("CODELB") == board, "CODELB");
  const bool played = call.database.HasRow(
      "SELECT 1 FROM " + ScoresTableOf(call.today) + " WHERE day = ? AND board = ? AND profile = ?", call.today, board,
      call.player);
  return mode == "2" ? StartOfDuel(call, game, played) : StartOfDayGame(call, played);
}

Json GetSeed(const ScriptCall& call) {
  // Counts days from the epoch: if today is 19000, the seed ends at 19001 * 86,400,000 =
  // 1,641,686,400,000 ms.
  const std::chrono::milliseconds midnight = std::chrono::days(call.today + 1);
  return {{"SEED_VAL", SeedOfToday(call)}, {"SEED_TIME", midnight.count()}};
}

Json SavePartie(const ScriptCall& call) {
  const Request& request = call.request;
  request.CheckClaims({"PLAYER_ID", "PLAYER_CODE"});
  // The number of NBMAINS and the score are only checked for range here; neither is stored with
  // the record.
  request.Decimal("NBMAINS", 0, kMaxInt);
  request.Integer("SCORE", 0, kMaxInt);
  const std::string record_id = request.Text("CODEPARTIE");
  Request::Require(!record_id.empty(), "CODEPARTIE");
  const std::string game = ReadGame(request, "GAMECODE");
  const std::string date = std::to_string(request.Decimal("DATE", 0, std::numeric_limits<long long>::max()));
  const int seed = request.Integer("SEED", std::numeric_limits<int>::min(), kMaxInt);
  const std::string data = request.Text("DATA", kMaxBodyBytes);
  if (data.size() > kMaxRecordBytes) throw Refusal(kStatusTooLarge, "the recorded game is too large");
  RequireAccount(call);
  // Only the records that a score points to can be read again, and the latest, which a score may yet point to. The
  // unary + keeps the search on the player's own few records, not on every record of the day.
  call.database.Execute(
      "DELETE FROM records WHERE profile = ?1 AND +game = ?2 AND +day = ?3 AND NOT EXISTS "
      "(SELECT 1 FROM all_scores AS scores WHERE scores.profile = ?1 AND scores.record_id = records.record_id)",
      call.player, game, call.today);
  // Must follow the DELETE: a new record usually has no score pointing to it yet, so the DELETE
  // would remove it too.
  call.database.Execute(
      "REPLACE INTO records (profile, record_id, game, day, date, seed, data) VALUES (?, ?, ?, ?, ?, ?, ?)",
      call.player, record_id, game, call.today, date, seed, data);
  return Json::object();
}

}  // namespace talvocar::backend
