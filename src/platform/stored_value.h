#pragma once

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Strict reading of stored values. Each `ReadStored` sets `target` and returns true if the value has exactly the
// target's type and shape and all its numbers lie in `range`; otherwise it leaves the target, and so its default,
// alone.

namespace talvocar {

struct IntRange {
  int min = std::numeric_limits<int>::min();
  int max = std::numeric_limits<int>::max();
};

inline constexpr IntRange kNotNegative{.min = 0};

inline bool ReadStored(const Json& value, int& target, IntRange range = {}) {
  if (!value.is_number_integer() || value.get<double>() < range.min || value.get<double>() > range.max) return false;
  target = value.get<int>();
  return true;
}

inline bool ReadStored(const Json& value, bool& target, IntRange /*range*/ = {}) {
  if (value.is_boolean()) target = value.get<bool>();
  return value.is_boolean();
}

inline bool ReadStored(const Json& value, std::string& target) {
  if (value.is_string()) target = value.get<std::string>();
  return value.is_string();
}

inline bool ReadStored(const Json& value, std::optional<std::string>& target) {
  if (value.is_string()) target = value.get<std::string>();
  return value.is_string();
}

inline bool ReadStored(const Json& value, std::vector<int>& target, IntRange range = {}) {
  if (!value.is_array()) return false;
  std::vector<int> read;
  for (const Json& item : value) {
    if (!ReadStored(item, read.emplace_back(), range)) return false;
  }
  target = std::move(read);
  return true;
}

template <class T, std::size_t N>
bool ReadStored(const Json& value, std::array<T, N>& target, IntRange range = {}) {
  if (!value.is_array() || value.size() != N) return false;
  std::array<T, N> read{};
  for (std::size_t i = 0; i < N; ++i) {
    if (!ReadStored(value[i], read[i], range)) return false;
  }
  target = read;
  return true;
}

}  // namespace talvocar
