/*
 * Checks the length and nesting of a text before parsing it, then offers readers that accept a
 * value of any type. Lookups that find nothing return one shared null, so they can be chained
 * without checks in between. The number parsers accept a text only if all of it is used.
 */
#include "platform/json_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace talvocar {
namespace {

/// Copying and writing a value recurse, so its depth is measured before it is built. The parser would also take a NUL
/// for the end of the text.
bool IsSafeToParse(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_text = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '\0') return false;
    if (c == '"') {
      in_text = !in_text;
    } else if (in_text) {
      // Skips the escaped character, so that \" does not end the text. Brackets inside a text are
      // not counted.
      if (c == '\\') ++at;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) return false;
    } else if (c == ']' || c == '}') {
      // May fall below zero on unbalanced text, which the parser then rejects.
      --depth;
    }
  }
  return true;
}

const Json& Null() {
  static const Json kNull;
  return kNull;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, int max_depth) {
  if (text.size() > kMaxJsonBytes || !IsSafeToParse(text, max_depth)) return std::nullopt;
  // With exceptions off, malformed text yields a discarded value instead of a throw.
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (value.is_discarded()) return std::nullopt;
  return std::make_optional<Json>(std::move(value));
}

// The replace handler substitutes invalid UTF-8, where the default one would throw.
std::string DumpJson(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& Field(const Json& record, std::string_view name) {
  // On anything but an object `find` gives `end()`, so lists, numbers and null need no check of
  // their own.
  const auto found = record.find(name);
  return found == record.end() ? Null() : *found;
}

const Json& Item(const Json& list, std::size_t index) {
  return list.is_array() && index < list.size() ? list[index] : Null();
}

std::string TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.is_number() ? DumpJson(value) : "";
}

double NumberOf(const Json& value) {
  if (value.is_string()) return ParseNumber(value.get_ref<const std::string&>()).value_or(0);
  return value.is_number() ? value.get<double>() : 0;
}

int IntOf(const Json& value) {
  // Truncates before the range check: -3.7 gives -3, and 1e10 gives 0.
  const double number = std::trunc(NumberOf(value));
  const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  return fits ? static_cast<int>(number) : 0;
}

std::optional<double> ParseNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  double number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, number);
  // The end check refuses "12px", and the last one refuses "inf" and "nan", which `from_chars`
  // reads as numbers.
  if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number)) return std::nullopt;
  return number;
}

// Blanks are not skipped here, so " 7" gives nothing, and neither does a number beyond 64 bits.
std::optional<std::int64_t> ParseInteger(std::string_view text) {
  std::int64_t number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, number);
  if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
  return number;
}

std::vector<double> ParseNumberList(std::string_view text, double otherwise) {
  std::vector<double> numbers;
  // The `<=` lets a trailing comma add a last empty item, and makes an empty text one 0. With
  // `otherwise` -1, "3,,x" gives 3, 0, -1. An item of blanks alone is not empty and becomes
  // `otherwise`.
  for (std::size_t start = 0; start <= text.size();) {
    const std::string_view item = text.substr(start, text.find(',', start) - start);
    numbers.push_back(item.empty() ? 0 : ParseNumber(item).value_or(otherwise));
    start += item.size() + 1;
  }
  return numbers;
}

}  // namespace talvocar
