#include "backend/http_head.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "backend/request.h"

namespace talvocar::backend {
namespace {

constexpr std::string_view kSpaces = " \t";
/// Enough digits for any length worth reading, and too few to overflow.
constexpr std::size_t kMaxLengthDigits = 12;

HeadReading Refused(int status, std::string_view reason) {
  return {.outcome = HeadReading::Outcome::kRefused, .status = status, .reason = reason};
}

HeadReading BadSyntax() { return Refused(kStatusBadRequest, "the request is not well-formed HTTP"); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsTokenCharacter(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) ||
         std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool IsToken(std::string_view text) { return !text.empty() && std::ranges::all_of(text, IsTokenCharacter); }

bool HasControlCharacter(std::string_view text) {
  return std::ranges::any_of(text,
                             [](char c) { return (static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f; });
}

bool SameWord(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::ranges::equal(a, b, [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kSpaces);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

/// The line that starts at `start`, without its end, which may be a lone line feed.
std::string_view LineAt(std::string_view text, std::size_t start) {
  const std::size_t end = text.find('\n', start);
  std::string_view line = text.substr(start, end - start);
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

/// Where the blank line that ends the head ends; npos while it has not come.
std::size_t HeadEnd(std::string_view received, std::size_t scanned) {
  for (std::size_t feed = received.find('\n', scanned > 2 ? scanned - 2 : 0); feed != std::string_view::npos;
       feed = received.find('\n', feed + 1)) {
    if (received.substr(feed + 1).starts_with('\n')) return feed + 2;
    if (received.substr(feed + 1).starts_with("\r\n")) return feed + 3;
  }
  return std::string_view::npos;
}

/// Reads METHOD SP PATH SP VERSION; false if the line is not one.
bool ReadRequestLine(std::string_view line, RequestHead& head) {
  const std::size_t first_space = line.find(' ');
  const std::size_t second_space = line.find(' ', first_space + 1);
  if (second_space == std::string_view::npos) return false;
  const std::string_view method = line.substr(0, first_space);
  const std::string_view path = line.substr(first_space + 1, second_space - first_space - 1);
  const std::string_view version = line.substr(second_space + 1);
  if (!IsToken(method) || !path.starts_with('/') || path.find(' ') != std::string_view::npos) return false;
  if (HasControlCharacter(path) || (version != "HTTP/1.1" && version != "HTTP/1.0")) return false;
  head.method = method;
  head.path = path;
  head.keep_alive = version == "HTTP/1.1";  // an HTTP/1.0 client is answered once
  return true;
}

/// False if the value is no length, or differs from one given before.
bool ReadLength(std::string_view value, bool& seen, std::size_t& length) {
  std::size_t number = 0;
  const char* end = value.data() + value.size();
  const bool digits = !value.empty() && value.size() <= kMaxLengthDigits && std::ranges::all_of(value, IsDigit);
  if (!digits || std::from_chars(value.data(), end, number).ptr != end) return false;
  if (seen && number != length) return false;
  seen = true;
  length = number;
  return true;
}

struct HeaderFields {
  bool has_length = false;
  bool has_transfer_encoding = false;
};

/// Takes in one header line; false if it is not well-formed.
bool ReadHeader(std::string_view line, RequestHead& head, HeaderFields& fields) {
  const std::size_t colon = line.find(':');
  if (colon == std::string_view::npos || !IsToken(line.substr(0, colon))) return false;
  const std::string_view name = line.substr(0, colon);
  const std::string_view value = Trimmed(line.substr(colon + 1));
  if (HasControlCharacter(value)) return false;
  if (SameWord(name, "Content-Length")) return ReadLength(value, fields.has_length, head.content_length);
  if (SameWord(name, "Transfer-Encoding")) fields.has_transfer_encoding = true;
  if (SameWord(name, "Expect")) head.expects_continue = SameWord(value, "100-continue");
  if (SameWord(name, "Connection") && SameWord(value, "close")) head.keep_alive = false;
  if (SameWord(name, "X-Forwarded-For")) {
    head.forwarded_for += (head.forwarded_for.empty() ? "" : ", ") + std::string(value);
  }
  constexpr std::string_view kScheme = "Bearer ";
  if (SameWord(name, "Authorization") && value.size() > kScheme.size() &&
      SameWord(value.substr(0, kScheme.size()), kScheme)) {
    head.token = value.substr(kScheme.size());
  }
  return true;
}

HeadReading IncompleteOrTooLong(std::string_view received) {
  const bool line_ended = received.find('\n') != std::string_view::npos;
  if (!line_ended && received.size() > kMaxRequestLineBytes) return Refused(kStatusUriTooLong, "the path is too long");
  if (received.size() > kMaxHeadBytes) return Refused(kStatusHeadersTooLarge, "the headers are too large");
  return {};
}

}  // namespace

HeadReading ReadHead(std::string_view received, std::size_t scanned, std::size_t max_body) {
  const std::size_t size = HeadEnd(received, scanned);
  if (size == std::string_view::npos) return IncompleteOrTooLong(received);
  const std::string_view text = received.substr(0, size);
  HeadReading reading{.outcome = HeadReading::Outcome::kComplete, .size = size};
  const std::string_view request_line = LineAt(text, 0);
  if (request_line.size() > kMaxRequestLineBytes) return Refused(kStatusUriTooLong, "the path is too long");
  if (size > kMaxHeadBytes) return Refused(kStatusHeadersTooLarge, "the headers are too large");
  if (!ReadRequestLine(request_line, reading.head)) return BadSyntax();
  HeaderFields fields;
  int count = 0;
  for (std::size_t start = text.find('\n') + 1; start < size; start = text.find('\n', start) + 1) {
    const std::string_view line = LineAt(text, start);
    if (line.empty()) break;
    if (++count > kMaxHeaderCount) return Refused(kStatusHeadersTooLarge, "there are too many headers");
    if (!ReadHeader(line, reading.head, fields)) return BadSyntax();
  }
  if (reading.head.method != "POST") return Refused(kStatusWrongMethod, "use POST");
  if (fields.has_transfer_encoding) return Refused(kStatusLengthRequired, "send the body with a Content-Length");
  if (reading.head.content_length > max_body) return Refused(kStatusTooLarge, "the body is too large");
  return reading;
}

}  // namespace talvocar::backend
