/*
 * Damages a text at random, with each choice drawn from the caller's `Chance`. Text that parses as
 * JSON is usually spoiled inside its tree and dumped again, so it stays well-formed and gets past
 * a parser to the code behind it. Other text, and one JSON text in six, is changed as raw bytes.
 */
#include "stress/mischief.h"

#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace talvocar::stress {
namespace {

Json OddValue(Chance& chance) {
  static const Json kValues = R"([null, true, false, 0, 1, -1, 53, 301, 0.5, 2147483647, -2147483648, 1e18, -1e300,
      11037744, "", "0", "OUI", "9999", "\u0000\r\u00e9\ud83c\udca1", "-5,99999999999,x", "[1,2,3][", "[2,1e9,-7]", [], {},
      [[]], [0, 0], [1, 2, 3], [{"rank": -1}], {"data": {}}])"_json;
  if (chance.Below(30) == 0) return std::string(5000, 'W');
  return kValues[chance.Below(static_cast<int>(kValues.size()))];
}

void SpoilValue(Json& value, Chance& chance) {
  // A scalar or an empty container has no part to descend into, which ends the recursion. One
  // other value in eight is replaced too, with all that is in it.
  if (!value.is_structured() || value.empty() || chance.Below(8) == 0) {
    value = OddValue(chance);
    return;
  }
  const auto part = std::next(value.begin(), chance.Below(static_cast<int>(value.size())));
  // One time in ten the part is removed instead, so a key goes missing or an array gets shorter.
  if (chance.Below(10) != 0) return SpoilValue(*part, chance);
  value.erase(part);
}

std::string SpoiledBytes(std::string text, Chance& chance) {
  const auto at = static_cast<std::size_t>(chance.Below(static_cast<int>(text.size())));
  const auto length = static_cast<std::size_t>(chance.KwRandom(1, 8));
  switch (chance.Below(4)) {
    case 0:
      return text.replace(at, 1, 1, static_cast<char>(chance.Below(256)));
    case 1:
      return text.replace(at, 1, std::to_string(chance.KwRandom(-2, 60)));
    case 2:
      return text.erase(at, length);
    // Near the end `substr` gives fewer than `length` bytes, so the repeat stays within the text.
    default:
      return text.insert(at, text.substr(at, length));
  }
}

}  // namespace

std::string Spoiled(const std::string& text, Chance& chance) {
  std::optional<Json> value = ParseJson(text);
  if (!value || chance.Below(6) == 0) return SpoiledBytes(text, chance);
  SpoilValue(*value, chance);
  return DumpJson(*value);
}

}  // namespace talvocar::stress
