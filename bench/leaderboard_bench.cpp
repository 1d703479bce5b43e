// The top five and the player's own rank on a board of 100,000 players, from the request's text to the answer's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "backend/backend.h"
#include "platform/secrets.h"

namespace talvocar::backend {
namespace {

constexpr int kPlayers = 100'000;

/// Player n signs with the token "n", used on the bench's day 0, so that asking writes nothing. Scores are drawn below
/// `score_range`: a small range makes many ties.
void Fill(Database& database, Chance& chance, int score_range) {
  database.Execute("BEGIN");
  for (int player = 0; player < kPlayers; ++player) {
    const std::string text = std::to_string(player);
    database.Execute("INSERT INTO sessions (profile, token_hash, last_used_day) VALUES (?, ?, 0)", player,
                     HashSecret(text));
    database.Execute(
        "INSERT INTO accounts (profile, entity_id, code, name, name_is_chosen, avatar, level, experience) "
        "VALUES (?1, ?2, ?2, ?2, 1, 1, 0, 0)",
        player, text);
    database.Execute("INSERT INTO scores (day, board, profile, score, record_id) VALUES (-1, 'LB1111', ?, ?, '')",
                     player, chance.Below(score_range));
  }
  database.Execute("COMMIT");
}

void TopFiveAndOwnRank(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / ("talvocar-" + RandomUuid());
  std::filesystem::create_directory(folder);
  Chance chance(1);
  Backend backend(
      {folder / "bench.db"}, [] { return WallTime(); }, chance);
  Fill(backend.database(), chance, static_cast<int>(state.range(0)));

  std::vector<double> times;
  for ([[maybe_unused]] auto iteration : state) {
    const auto start = std::chrono::steady_clock::now();
    const WireAnswer answer = backend.Handle(
        {"/v1/scripts/GETLEADERBOARD", std::to_string(chance.Below(kPlayers)), R"({"LB_CODE":"LB1111"})"});
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    if (answer.body.find("rank") == std::string::npos) state.SkipWithError("the answer holds no rank");
  }
  std::sort(times.begin(), times.end());
  state.counters["p99_ms"] = times[times.size() * 99 / 100];
  std::filesystem::remove_all(folder);
}
BENCHMARK(TopFiveAndOwnRank)->ArgName("scores")->Arg(50'000)->Arg(1)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar::backend
