#include "backend/request.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace talvocar::backend {

std::string Request::Text(std::string_view name, std::size_t max_length) const {
  const Json& value = Field(record_, name);
  Require(value.is_string(), name);
  std::string text = value.get<std::string>();
  Require(text.size() <= max_length && text.find('\0') == std::string::npos, name);
  return text;
}

std::string Request::OptionalText(std::string_view name) const {
  return Field(record_, name).is_null() ? "" : Text(name);
}

int Request::Integer(std::string_view name, int min, int max) const {
  const Json& value = Field(record_, name);
  Require(value.is_number_integer() && value.get<double>() >= min && value.get<double>() <= max, name);
  return value.get<int>();
}

long long Request::Decimal(std::string_view name, long long min, long long max) const {
  const std::string text = Text(name);
  long long number = 0;
  const char* end = text.data() + text.size();
  const std::from_chars_result read = std::from_chars(text.data(), end, number);
  Require(read.ec == std::errc() && read.ptr == end && number >= min && number <= max, name);
  return number;
}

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

void Request::CheckClaims(std::initializer_list<std::string_view> names) const {
  for (const std::string_view name : names) OptionalText(name);
}

void Request::Require(bool sound, std::string_view name) {
  if (!sound) throw Refusal(kStatusBadRequest, "missing or invalid field " + std::string(name));
}

}  // namespace talvocar::backend
