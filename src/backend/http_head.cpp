#include "backend/http_head.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <string>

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

/// Whether `text` is HOST or HOST:PORT, HOST being a name, an IPv4 address, or an IPv6 address in brackets.
bool IsAuthority(std::string_view text) {
  std::string_view host = text;
  if (text.starts_with('[')) {
    const std::size_t close = text.find(']');
    if (close == std::string_view::npos) return false;
    in6_addr binary{};
    if (inet_pton(AF_INET6, std::string(text.substr(1, close - 1)).c_str(), &binary) != 1) return false;
    host = {};
    text.remove_prefix(close + 1);
  } else {
    const std::size_t colon = text.find(':');
    host = text.substr(0, colon);
    text.remove_prefix(std::min(colon, text.size()));
    if (host.empty()) return false;
  }
  const bool name_only = std::ranges::all_of(host, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("-._~%!$&'()*+,;=").find(c) != std::string_view::npos;
  });
  const bool port_only = text.empty() || (text.starts_with(':') && std::ranges::all_of(text.substr(1), IsDigit));
  return name_only && port_only;
}

/// The path of an absolute target such as http://host/v1/sign-in; empty if it is none.
std::string_view PathOfAbsoluteTarget(std::string_view target) {
  const std::size_t scheme_end = target.find("://");
  if (scheme_end == std::string_view::npos) return {};
  const std::string_view scheme = target.substr(0, scheme_end);
  if (!SameWord(scheme, "http") && !SameWord(scheme, "https")) return {};
  const std::string_view rest = target.substr(scheme_end + 3);
  const std::size_t path_start = std::min(rest.find('/'), rest.size());
  if (!IsAuthority(rest.substr(0, path_start))) return {};
  return rest.substr(path_start);
}

/// Reads METHOD SP TARGET SP VERSION, the target being a path or an absolute URL; false if the line is not one.
bool ReadRequestLine(std::string_view line, RequestHead& head) {
  const std::size_t first_space = line.find(' ');
  const std::size_t second_space = line.find(' ', first_space + 1);
  if (second_space == std::string_view::npos) return false;
  const std::string_view method = line.substr(0, first_space);
  std::string_view path = line.substr(first_space + 1, second_space - first_space - 1);
  const std::string_view version = line.substr(second_space + 1);
  if (!path.starts_with('/')) path = PathOfAbsoluteTarget(path);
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
  int hosts = 0;
  bool host_well_formed = true;
};

/// Whether a comma-separated list of tokens holds `token`.
bool ListHolds(std::string_view list, std::string_view token) {
  for (std::size_t start = 0; start <= list.size();) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (SameWord(Trimmed(list.substr(start, comma - start)), token)) return true;
    start = comma + 1;
  }
  return false;
}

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
  if (SameWord(name, "Connection") && ListHolds(value, "close")) head.keep_alive = false;
  if (SameWord(name, "Host")) {
    ++fields.hosts;
    fields.host_well_formed = fields.host_well_formed && IsAuthority(value);
  }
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

/// The bytes of the empty lines that come before the request line, which are skipped.
std::size_t LeadingEmptyLines(std::string_view received) {
  std::size_t skipped = 0;
  for (;;) {
    if (received.substr(skipped).starts_with('\n')) {
      skipped += 1;
    } else if (received.substr(skipped).starts_with("\r\n")) {
      skipped += 2;
    } else {
      return skipped;
    }
  }
}

/// The refusal of a head too long for the server, if it is one. It is judged on the bytes that the server reads at most
/// before the head's end, and its first line first, ended or not, so that it is the same however the head was cut.
std::optional<HeadReading> TooLong(std::string_view received) {
  const std::string_view first = received.substr(0, kMaxHeadBytes + 1);
  if (LineAt(first, LeadingEmptyLines(first)).size() > kMaxRequestLineBytes) {
    return Refused(kStatusUriTooLong, "the path is too long");
  }
  if (first.size() > kMaxHeadBytes) return Refused(kStatusHeadersTooLarge, "the headers are too large");
  return std::nullopt;
}

}  // namespace

HeadReading ReadHead(std::string_view received, std::size_t scanned, std::size_t max_body) {
  const std::size_t skipped = LeadingEmptyLines(received);
  const std::size_t end = HeadEnd(received.substr(skipped), scanned > skipped ? scanned - skipped : 0);
  if (end == std::string_view::npos) return TooLong(received).value_or(HeadReading{});
  const std::size_t size = skipped + end;
  if (const auto refused = TooLong(received.substr(0, size))) return *refused;
  const std::string_view text = received.substr(skipped, end);
  HeadReading reading{.outcome = HeadReading::Outcome::kComplete, .size = size};
  const std::string_view request_line = LineAt(text, 0);
  if (!ReadRequestLine(request_line, reading.head)) return BadSyntax();
  HeaderFields fields;
  int count = 0;
  for (std::size_t start = text.find('\n') + 1; start < end; start = text.find('\n', start) + 1) {
    const std::string_view line = LineAt(text, start);
    if (line.empty()) break;
    if (++count > kMaxHeaderCount) return Refused(kStatusHeadersTooLarge, "there are too many headers");
    if (!ReadHeader(line, reading.head, fields)) return BadSyntax();
  }
  if (reading.head.method != "POST") return Refused(kStatusWrongMethod, "use POST");
  if (fields.has_transfer_encoding) return Refused(kStatusLengthRequired, "send the body with a Content-Length");
  if (reading.head.content_length > max_body) return Refused(kStatusTooLarge, "the body is too large");
  const bool http_1_1 = request_line.ends_with("HTTP/1.1");
  if (fields.hosts > 1 || !fields.host_well_formed || (http_1_1 && fields.hosts == 0)) {
    return Refused(kStatusBadRequest, "send one well-formed Host");
  }
  reading.head.expects_continue = reading.head.expects_continue && http_1_1;  // HTTP/1.0 knows no 100 Continue
  return reading;
}

}  // namespace talvocar::backend
