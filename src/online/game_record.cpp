#include "online/game_record.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "platform/json_text.h"

namespace talvocar {
namespace {

/// The fewest digits that read back as the same number, so that a replay keeps the champion's exact times.
std::string Decimal(double value) {
  if (std::isnan(value)) return "";  // `kEmptyItem`
  std::array<char, 400> digits{};    // enough for any double without an exponent
  return {digits.data(),
          std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr};
}

}  // namespace

std::string RecordId(Game game, const std::string& player_code, WallTime uploaded) {
  return GameCodeOf(game) + player_code + std::to_string(uploaded.time_since_epoch().count());
}

std::string EncodeGameRecord(const GameRecord& rows) {
  if (rows.empty()) return "[";
  std::string text;
  for (const std::vector<double>& row : rows) {
    text += '[';
    for (std::size_t at = 0; at < row.size(); ++at) text += (at > 0 ? "," : "") + Decimal(row[at]);
    text += ']';
  }
  return text;
}

GameRecord DecodeDataPartieString(std::string_view text) {
  GameRecord rows;
  for (std::size_t end = text.find(']'); end != std::string_view::npos; end = text.find(']')) {
    const std::string_view items = end > 0 ? text.substr(1, end - 1) : "";
    rows.push_back(ParseNumberList(items, std::numeric_limits<double>::quiet_NaN()));
    text.remove_prefix(end + 1);
  }
  return rows;
}

}  // namespace talvocar
