#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json_fwd.h"

namespace talvocar {

inline constexpr std::size_t kMaxJsonBytes = std::size_t{1024} * 1024;
inline constexpr int kMaxJsonDepth = 32;

/// Reads text that nobody vouches for. Nothing comes back if it is malformed, too long or nested too deeply.
std::optional<Json> ParseJson(std::string_view text, int max_depth = kMaxJsonDepth);

/// Compact text, always valid UTF-8.
std::string DumpJson(const Json& value);

// Readers that take a value of any type and never fail.

/// The field `name` of a record; null if there is none.
const Json& Field(const Json& record, std::string_view name);

/// The element `index` of a list; null if there is none.
const Json& Item(const Json& list, std::size_t index);

/// A text as it is, a number in decimal, anything else as "".
std::string TextOf(const Json& value);

/// A number, or a number written as text; anything else is 0.
double NumberOf(const Json& value);

/// `NumberOf`, truncated; 0 if an int cannot hold it.
int IntOf(const Json& value);

/// Every element of a list through `read`; anything but a list is empty.
template <class Value, class Read>
auto ListOf(const Value& list, Read read) {
  std::vector<decltype(read(list))> items;
  if (!list.is_array()) return items;
  items.reserve(list.size());
  for (const Value& item : list) items.push_back(read(item));
  return items;
}

/// The finite number that the whole of `text` spells in decimal, blanks around it aside.
std::optional<double> ParseNumber(std::string_view text);

/// The integer that the whole of `text` spells in decimal digits.
std::optional<std::int64_t> ParseInteger(std::string_view text);
/// The items of `text` between its commas. An empty item is 0, and one that is no number is `otherwise`.
std::vector<double> ParseNumberList(std::string_view text, double otherwise);

}  // namespace talvocar
