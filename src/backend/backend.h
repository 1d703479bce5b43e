#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

#include "backend/database.h"
#include "platform/backend_client.h"
#include "platform/runtime.h"
#include "platform/transport.h"

namespace talvocar::backend {

inline constexpr std::size_t kMaxBodyBytes = std::size_t{256} * 1024;

struct BackendOptions {
  std::filesystem::path database_file;  ///< Empty for a database in memory.
  std::filesystem::path settings_file;  ///< Need not exist.
  std::optional<BackendKeys> keys;      ///< What a sign-in must show; none for the embedded back-end.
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
  Json SignIn(const Json& body);
  Json RunScript(std::string_view name, const std::string& token, const Json& body);

  BackendOptions options_;
  Clock clock_;
  Chance& chance_;
  Database database_;
};

}  // namespace talvocar::backend
