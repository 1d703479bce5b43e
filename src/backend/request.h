#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/backend_rules.h"
#include "platform/json_fwd.h"
#include "platform/transport.h"

namespace talvocar::backend {

inline constexpr int kStatusBadRequest = 400;
inline constexpr int kStatusNotFound = 404;
inline constexpr int kStatusWrongMethod = 405;
inline constexpr int kStatusTooLarge = 413;
inline constexpr int kStatusTooManyRequests = 429;
inline constexpr int kStatusStorageFailed = 500;
/// The server holds too much for the moment, or its storage is damaged.
inline constexpr int kStatusUnavailable = 503;

inline constexpr int kMaxInt = std::numeric_limits<int>::max();

/// Ends a request with an error answer and undoes what it wrote. The reason never quotes the request, which may hold
/// a secret.
struct Refusal : std::runtime_error {
  Refusal(int http_status, const std::string& reason) : std::runtime_error(reason), status(http_status) {}
  int status;
};

/// A record of a request. Each reader refuses the request unless the field has the right type and range.
class Request {
 public:
  explicit Request(const Json& record) : record_(record) {}

  bool Has(std::string_view name) const;
  std::string Text(std::string_view name, std::size_t max_length = kMaxIdLength) const;
  /// As `Text`, but an absent field is "".
  std::string OptionalText(std::string_view name) const;
  int Integer(std::string_view name, int min, int max) const;
  /// An integer written in decimal digits as a text.
  long long Decimal(std::string_view name, long long min, long long max) const;
  Request Record(std::string_view name) const;
  /// A value of any type, as JSON text.
  std::string Any(std::string_view name, std::size_t max_length) const;

  /// Checks the fields by which a client says who it is. They decide nothing: the token alone does.
  void CheckClaims(std::initializer_list<std::string_view> names) const;

  /// Refuses the request on account of the field `name` unless `sound`.
  static void Require(bool sound, std::string_view name);

 private:
  const Json& record_;
};

}  // namespace talvocar::backend
