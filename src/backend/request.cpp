/*
 * Reads typed fields out of one JSON record and turns bad input into a `Refusal` with status 400.
 * The readers fetch the value by name and pass their checks to `Require`, which throws, so what
 * follows a check can rely on it.
 */
#include "backend/request.h"

#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace talvocar::backend {

bool Request::Has(std::string_view name) const { return !Field(record_, name).is_null(); }

std::string Request::Text(std::string_view name, std::size_t max_length) const {
  const Json& value = Field(record_, name);
  Require(value.is_string(), name);
  std::string text = value.get<std::string>();
  // The length counts bytes, not characters.
  Require(text.size() <= max_length && text.find('\0') == std::string::npos, name);
  return text;
}

std::string Request::OptionalText(std::string_view name) const { return Has(name) ? Text(name) : ""; }

int Request::Integer(std::string_view name, int min, int max) const {
  const Json& value = Field(record_, name);
  // Compared as doubles before the narrowing: 4294967297 fails `max` here, whereas `get<int>`
  // first could wrap it to 1.
  Require(value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max, name);
  return value.get<int>();
}

long long Request::Decimal(std::string_view name, long long min, long long max) const {
  const std::optional<std::int64_t> number = ParseInteger(Text(name));
  Require(number && *number >= min && *number <= max, name);
  return number.value_or(0);
}

// The result refers to JSON inside this record, so it must not outlive the outermost one.
Request Request::Record(std::string_view name) const {
  const Json& value = Field(record_, name);
  Require(value.is_object(), name);
  return Request(value);
}

std::string Request::Any(std::string_view name, std::size_t max_length) const {
  std::string text = DumpJson(Field(record_, name));
  Require(text.size() <= max_length, name);
  return text;
}

// Absent claims pass; one present but not a valid text refuses the request.
void Request::CheckClaims(std::initializer_list<std::string_view> names) const {
  for (const std::string_view name : names) OptionalText(name);
}

void Request::Require(bool sound, std::string_view name) {
  if (!sound) throw Refusal(kStatusBadRequest, "missing or invalid field " + std::string(name));
}

}  // namespace talvocar::backend
