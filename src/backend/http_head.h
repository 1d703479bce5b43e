#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace talvocar::backend {

/// Longer than any path of the wire form by far; a longer request line is refused with 414.
inline constexpr std::size_t kMaxRequestLineBytes = 8 * 1024;
/// What a request may send before its body; more is refused with 431.
inline constexpr std::size_t kMaxHeadBytes = 16 * 1024;
inline constexpr int kMaxHeaderCount = 64;

inline constexpr int kStatusLengthRequired = 411;
inline constexpr int kStatusUriTooLong = 414;
inline constexpr int kStatusHeadersTooLarge = 431;

/// What the server needs of a request line and its headers.
struct RequestHead {
  std::string method;
  std::string path;
  std::size_t content_length = 0;
  std::string token;          ///< The bearer token; empty for none.
  std::string forwarded_for;  ///< The X-Forwarded-For header, as sent.
  bool keep_alive = true;
  bool expects_continue = false;
};

/// What the bytes received so far make of a request's head.
struct HeadReading {
  enum class Outcome { kIncomplete, kComplete, kRefused };

  Outcome outcome = Outcome::kIncomplete;
  std::size_t size = 0;  ///< Bytes of the head, the blank line included, once complete.
  RequestHead head;
  int status = 0;  ///< Why it is refused: an HTTP status and a reason that never quotes the request.
  std::string_view reason;
};

/// Reads the head at the start of `received`, whose first `scanned` bytes are known to hold no end of it. Only a
/// POST whose body has a Content-Length of at most `max_body` is complete; any other is refused.
HeadReading ReadHead(std::string_view received, std::size_t scanned, std::size_t max_body);

}  // namespace talvocar::backend
