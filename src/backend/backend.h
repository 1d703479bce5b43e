#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "backend/database.h"
#include "backend/sign_up_limit.h"
#include "platform/backend_client.h"
#include "platform/runtime.h"
#include "platform/transport.h"

namespace talvocar::backend {

inline constexpr std::size_t kMaxBodyBytes = std::size_t{256} * 1024;
inline constexpr int kDefaultTokenDays = 30;

struct BackendOptions {
  std::filesystem::path database_file;  ///< Empty for a database in memory.
  std::filesystem::path settings_file;  ///< Need not exist.
  std::optional<BackendKeys> keys;      ///< What a sign-in must show; none for the embedded back-end.
  /// New profiles an hour for each address that the requests carry; none for no limit.
  std::optional<int> sign_ups_per_hour;
  int token_days = kDefaultTokenDays;  ///< A token unused for longer is refused.
};

WireAnswer ErrorAnswer(int status, std::string_view reason);

/// Sign-in and the eleven cloud scripts, whatever carries the requests. One thread at a time may use it.
class Backend {
 public:
  using Clock = std::function<WallTime()>;

  /// Throws if the database cannot be opened.
  Backend(BackendOptions options, Clock clock, Chance& chance);

  /// A request is one transaction: it is committed before its answer exists, and a refused one changes nothing. Throws
  /// only when the storage fails.
  WireAnswer Handle(const WireRequest& request);

  Database& database() { return database_; }

 private:
  Json SignIn(const Json& body, const std::string& address);
  Json RunScript(std::string_view name, const std::string& token, const Json& body);
  /// UTC days since the Unix epoch.
  int Today() const;

  BackendOptions options_;
  Clock clock_;
  Chance& chance_;
  Database database_;
  std::optional<SignUpLimit> sign_ups_;
};

}  // namespace talvocar::backend
