// talvocar-populate: fills a new server database with players, each with a score on every board of dealer Hold'em, for
// measuring the server at the size that the player codes allow.

#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>

#include "backend/boards.h"
#include "backend/database.h"
#include "main/command_line.h"
#include "platform/backend_rules.h"
#include "platform/chance.h"
#include "platform/json_text.h"
#include "platform/secrets.h"

namespace talvocar::backend {
namespace {

constexpr const char* kUsage =
    "Usage: talvocar-populate --db FILE --players N [--logins FILE]\n"
    "Makes N players (at most 1,423,656) in a new database. --logins writes a line for each, in the order in which "
    "their\n"
    "scores were reached: the anonymous id, a tab, and the score on LB1111.\n";

/// How many letters or digits each place of a player code may hold.
constexpr int PlaceSize(std::size_t place) { return kHighestPlayerCode[place] - kLowestPlayerCode[place] + 1; }

constexpr int CodeCount() {
  int count = 1;
  for (std::size_t place = 0; place < kLowestPlayerCode.size(); ++place) count *= PlaceSize(place);
  return count;
}

constexpr int kCodeCount = CodeCount();
static_assert(kCodeCount == 1'423'656, "the usage names this count");
/// Shares no factor with the count of codes, so that multiplying by it visits every code once, in a scattered order.
constexpr std::int64_t kCodeStride = 1'000'003;

constexpr std::array<std::string_view, 6> kBoards = {"LB1111", "LB1121", "LB1122", "LB1123", "LB1131", "LB1132"};
constexpr std::array<std::string_view, 12> kWords = {"ACE",  "SHARK", "NIT",   "FISH", "RIVER", "BLUFF",
                                                     "KING", "QUEEN", "LUCKY", "ROCK", "TILT",  "DONK"};
/// One player in this many chose a nickname; the others keep a guest's.
constexpr int kChosenNameOdds = 4;
/// Scores of the dealer game are tens of points; few distinct values make many ties.
constexpr int kScoreSteps = 5'000;
constexpr int kScoreStep = 10;
constexpr int kPlayersPerTransaction = 50'000;

std::string CodeAt(int number) {
  std::string code(kLowestPlayerCode.size(), ' ');
  for (std::size_t place = code.size(); place-- > 0;) {
    code[place] = static_cast<char>(kLowestPlayerCode[place] + number % PlaceSize(place));
    number /= PlaceSize(place);
  }
  return code;
}

/// The prepared statements, bound anew for each player.
struct Inserts {
  Inserts(Database& database, int today)
      : profile(database.connection(), "INSERT INTO profiles (public_id, anonymous_id_hash) VALUES (?, ?)"),
        account(database.connection(),
                "INSERT INTO accounts (profile, entity_id, code, name, name_is_chosen, avatar, level, experience) "
                "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        kept_score(database.connection(), ScoreInsert(kKeptForEver)),
        daily_score(database.connection(), ScoreInsert(today)) {}

  static std::string ScoreInsert(int day) {
    return "INSERT INTO " + ScoresTableOf(day) + " (day, board, profile, score, record_id) VALUES (?, ?, ?, ?, '')";
  }

  SQLite::Statement profile;
  SQLite::Statement account;
  SQLite::Statement kept_score;
  SQLite::Statement daily_score;
};

void Run(SQLite::Statement& statement) {
  statement.exec();
  statement.reset();
}

/// Adds one player, and returns the score on the first board.
int AddPlayer(Database& database, Inserts& inserts, Chance& chance, int number, const std::string& anonymous_id,
              int today) {
  inserts.profile.bind(1, RandomUuid());
  inserts.profile.bind(2, HashSecret(anonymous_id));
  Run(inserts.profile);
  const std::int64_t profile = database.connection().getLastInsertRowid();

  const std::string code = CodeAt(static_cast<int>(number * kCodeStride % kCodeCount));
  const bool chosen = chance.Below(kChosenNameOdds) == 0;
  const std::string name = chosen ? std::string(kWords[chance.Below(kWords.size())]) + '-' + code
                                  : std::string(kGuestPrefix) + std::to_string(1000 + chance.Below(9000));
  inserts.account.bind(1, profile);
  inserts.account.bind(2, RandomUuid());
  inserts.account.bind(3, code);
  inserts.account.bind(4, name);
  inserts.account.bind(5, chosen ? 1 : 0);
  inserts.account.bind(6, 1 + chance.Below(kAvatarCount));
  inserts.account.bind(7, chance.Below(kTopLevel + 1));
  inserts.account.bind(8, chance.Below(kPointsPerLevel));
  Run(inserts.account);

  int first_score = 0;
  for (const std::string_view board : kBoards) {
    const int score = chance.Below(kScoreSteps) * kScoreStep;
    if (board == kBoards.front()) first_score = score;
    const bool daily = IsDailyBoard(board);
    SQLite::Statement& insert = daily ? inserts.daily_score : inserts.kept_score;
    insert.bind(1, daily ? today : kKeptForEver);
    insert.bind(2, std::string(board));
    insert.bind(3, profile);
    insert.bind(4, score);
    Run(insert);
  }
  return first_score;
}

void Populate(const std::string& file, int players, std::ostream* logins) {
  Database database(file);
  if (database.HasRow("SELECT 1 FROM profiles")) throw std::runtime_error(file + " already holds players");
  // Nothing is worth keeping until the end, and the whole file fits in memory.
  database.connection().exec("PRAGMA synchronous = OFF; PRAGMA cache_size = -2000000");
  const int today = static_cast<int>(
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()).time_since_epoch().count());
  Inserts inserts(database, today);
  Chance chance(1);
  for (int first = 0; first < players; first += kPlayersPerTransaction) {
    SQLite::Transaction transaction(database.connection());
    for (int number = first; number < std::min(players, first + kPlayersPerTransaction); ++number) {
      const std::string anonymous_id = RandomUuid();
      const int score = AddPlayer(database, inserts, chance, number, anonymous_id, today);
      if (logins) *logins << anonymous_id << '\t' << score << '\n';
    }
    transaction.commit();
  }
  database.connection().exec("PRAGMA wal_checkpoint(TRUNCATE)");
}

/// Reads the command line and fills the database that it names. Throws on any fault.
void Populate(const CommandLine& arguments) {
  if (const auto& fault = arguments.fault()) throw std::runtime_error(*fault);
  const std::optional<std::int64_t> players = ParseInteger(arguments.ValueOr("--players", ""));
  const std::string database = arguments.ValueOr("--db", "");
  if (database.empty() || !players || *players < 1 || *players > kCodeCount) {
    throw std::runtime_error("--db FILE and --players 1 to 1423656 are needed");
  }
  const std::string logins_file = arguments.ValueOr("--logins", "");
  std::optional<std::ofstream> logins;
  if (!logins_file.empty()) logins.emplace(logins_file);
  if (logins && !*logins) throw std::runtime_error("cannot write " + logins_file);
  Populate(database, static_cast<int>(*players), logins ? &*logins : nullptr);
  if (logins && !logins->flush()) throw std::runtime_error("cannot write " + logins_file);
}

}  // namespace
}  // namespace talvocar::backend

int main(int argc, char** argv) {
  const talvocar::CommandLine arguments(argc, argv, {"--help"}, {"--db", "--players", "--logins"});
  try {
    if (arguments.Has("--help")) {
      std::cout << talvocar::backend::kUsage;
    } else {
      talvocar::backend::Populate(arguments);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "talvocar-populate: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
