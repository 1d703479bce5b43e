#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace talvocar {

inline constexpr std::string_view kSignInPath = "/v1/sign-in";
/// Followed by the script's name.
inline constexpr std::string_view kScriptsPath = "/v1/scripts/";

inline constexpr int kStatusOk = 200;
/// The token is unknown or has expired.
inline constexpr int kStatusUnauthorised = 401;
/// What the request wanted for itself, a player code or a nickname, belongs to somebody else.
inline constexpr int kStatusTaken = 409;

/// One POST to the back-end.
struct WireRequest {
  std::string path;   ///< Such as "/v1/sign-in".
  std::string token;  ///< The bearer token; empty for none.
  std::string body;
  /// The address of the client, as the server believes it; empty inside the application.
  std::string address;
};

struct WireAnswer {
  int status = 0;  ///< The HTTP status; 0 when no answer came.
  std::string body;
};

/// Carries requests to a back-end, in this process or across the network.
class Transport {
 public:
  using Done = std::function<void(WireAnswer)>;

  virtual ~Transport() = default;

  /// Never waits for the network. `done` runs exactly once, on the caller's thread, during this call or later; it does
  /// not run once the transport is destroyed.
  virtual void Post(const WireRequest& request, Done done) = 0;
};

/// A device with no connection.
class OfflineTransport final : public Transport {
 public:
  void Post(const WireRequest& /*request*/, Done done) override { done({}); }
};

}  // namespace talvocar
