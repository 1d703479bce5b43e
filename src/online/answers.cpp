/*
 * Turns the back-end's JSON answers into the application's own types. Small readers fetch a value
 * by name or position and limit texts, lists and numbers, and the public functions build on them.
 * Settings are written straight into the state passed in, while the other answers come back as new
 * values.
 */
#include "online/answers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "online/game_record.h"
#include "platform/backend_rules.h"
#include "platform/json_text.h"

namespace talvocar {
namespace {

constexpr std::size_t kMessageBytes = 1000;
constexpr std::size_t kLongestList = 2000;

// The limit is in bytes, but the cut backs up so as not to split a UTF-8 character. Cutting "aé"
// (3 bytes) to 2 would fall on the second byte of "é", so the result is "a". A text within the
// limit is returned whole.
std::string TextUpTo(const Json& value, std::size_t bytes) {
  const std::string text = TextOf(value);
  const auto continues_a_character = [&](std::size_t at) { return at < text.size() && (text[at] & 0xC0) == 0x80; };
  while (bytes > 0 && continues_a_character(bytes)) --bytes;
  return text.substr(0, bytes);
}

template <class Read>
auto ListUpTo(const Json& value, std::size_t length, Read read) {
  auto items = ListOf(value, read);
  if (items.size() > length) items.resize(length);
  return items;
}

void ApplyBasePoints(const std::string& text, RunState& run) {
  const std::vector<double> points = ParseNumberList(text, 0);
  // Unless there are exactly three numbers, the earlier points stay as they are.
  if (points.size() != 3) return;
  // More than a level's worth changes nothing, and could overflow once it is multiplied.
  const auto sane = [](double base) { return static_cast<int>(std::clamp<double>(base, 0, kPointsPerLevel + 1)); };
  // Fractions are dropped and negatives become 0: 12.7 gives 12, and -5 gives 0.
  run.xp_PLAYGAME = sane(points[0]);
  run.xp_TODAYCHAMPION = sane(points[1]);
  run.xp_BYC_BEAT = sane(points[2]);
}

// A row is read by position: code, name, avatar, score, then an object that holds the level.
BoardRow ReadRow(const Json& row) {
  return {.player_code = ShortTextOf(Item(row, 0)),
          .name = ShortTextOf(Item(row, 1)),
          .avatar = IntOf(Item(row, 2)),
          .score = IntOf(Item(row, 3)),
          .level = IntOf(Field(Item(row, 4), "LV_1"))};
}

// The result refers into the answer, so it may be used only while the answer lives.
const Json& ChampionFields(const Json& answer) { return Field(Item(Field(answer, "BYCDATA"), 0), "data"); }

std::optional<Champion> ReadChampion(const Json& fields, Game game) {
  // Only a value that is not an object counts as no champion. An object that lacks fields still
  // gives one, with empty texts and zeros.
  if (!fields.is_object()) return std::nullopt;
  return Champion{.GameCode = game,
                  .tabrec = DecodeDataPartieString(TextOf(Field(fields, "DATA"))),
                  .SelectAvatar = IntOf(Field(fields, "AVATAR")),
                  .SelectName = ShortTextOf(Field(fields, "NAME")),
                  .SEED = IntOf(Field(fields, "SEED")),
                  .PLAYER_CODE = ShortTextOf(Field(fields, "PLAYER_CODE"))};
}

}  // namespace

std::string ShortTextOf(const Json& value) { return TextUpTo(value, kMaxIdLength); }

std::string MessageOf(const Json& value) {
  std::string text = TextUpTo(value, kMessageBytes);
  // Swaps one byte for another, so the length stays within the limit.
  std::ranges::replace(text, '\n', '\r');
  return text;
}

WallTime TimeOf(const Json& value) {
  constexpr double kFarFuture = 1e14;
  // The clamp comes before the cast, because converting a double too large for the integer type is
  // undefined. Times before the epoch become the epoch itself.
  return WallTime(std::chrono::milliseconds(static_cast<std::int64_t>(std::clamp(NumberOf(value), 0.0, kFarFuture))));
}

// Overwrites the earlier settings, so a missing list empties the stored one and a missing number
// becomes 0. The base points are the exception: they change only when XP_PARAM holds three
// numbers.
void ApplyServerSettings(const Json& settings, SavedState& saved, RunState& run) {
  saved.TABEXCLU = ListUpTo(Field(settings, "TABEXCLU"), kLongestList, IntOf);
  saved.TABSWITCH = ListUpTo(Field(settings, "TABSWITCH"), kLongestList, IntOf);
  run.TABCERTFIED = ListOf(Field(settings, "TABCERTFIED"), ShortTextOf);
  run.MAXSPEED_HE = IntOf(Field(settings, "MAXSPEED_HE"));
  run.MAXSPEED_OM = IntOf(Field(settings, "MAXSPEED_OM"));
  run.PASMAX_HE = NumberOf(Field(settings, "PASMAX_HE"));
  run.PASMAX_OM = NumberOf(Field(settings, "PASMAX_OM"));
  run.PUBRATE = std::max(IntOf(Field(settings, "PUBRATE")), 0);
  ApplyBasePoints(TextOf(Field(settings, "XP_PARAM")), run);
}

bool IsOutOfDate(const Json& settings, const std::string& version, std::string_view platform) {
  const char* required = platform.starts_with("AND")   ? "VERSION_AND"
                         : platform.starts_with("IOS") ? "VERSION_IOS"
                                                       : "VERSION";
  // Nothing is refused unless TESTVERSION is "OUI". As texts, "1.10" comes before "1.9", and no
  // version comes before a missing, empty requirement.
  return Field(settings, "TESTVERSION") == "OUI" && version < TextOf(Field(settings, required));
}

Leaderboard ReadLeaderboard(const Json& answer) {
  Leaderboard board{ListUpTo(Field(answer, "TAB"), kRowsOfABoard, ReadRow)};
  // Without an entry of the player's own, PLAYERSCORE keeps its default.
  if (const Json& own = Item(Field(answer, "PLAYERSCORE"), 0); !own.is_null()) {
    board.PLAYERSCORE = {IntOf(Field(own, "rank")), IntOf(Field(own, "score"))};
  }
  return board;
}

StartPermission ReadStartPermission(const Json& answer, Game game, PlayMode mode) {
  // Only a JSON false refuses; the number 0, for instance, does not equal it.
  StartPermission permission{.game = game, .mode = mode, .allowed = Field(answer, "YES") != false};
  if (mode == PlayMode::kDuel) {
    permission.champion = ReadChampion(ChampionFields(answer), game);
    // A duel cannot start without an opponent's game, whatever YES says. Its seed comes with the
    // champion, so the answer's own SEED is read only in the other modes.
    if (!permission.champion) permission.allowed = false;
  } else if (permission.allowed) {
    permission.seed = IntOf(Field(answer, "SEED"));
  }
  // Read last, since a missing champion may have turned the permission into a refusal.
  if (!permission.allowed) permission.refusal = MessageOf(Field(answer, "RETTEXTE"));
  return permission;
}

std::string ReadChampionDate(const Json& answer) { return ShortTextOf(Field(ChampionFields(answer), "DATE")); }

}  // namespace talvocar
