// talvocar-server: the back-end for many players, over HTTP.

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>

#include "backend/backend.h"
#include "backend/http_server.h"
#include "backend/mapped_faults.h"
#include "backend/settings_file.h"
#include "main/command_line.h"
#include "platform/json_text.h"

namespace talvocar::backend {
namespace {

constexpr const char* kUsage =
    "Usage: talvocar-server --db FILE [--listen HOST:PORT] [--settings FILE]\n"
    "Listens on 127.0.0.1:8750 by default. TALVOCAR_APP_ID and TALVOCAR_SECRET_KEY must be set;\n"
    "TALVOCAR_SIGN_UPS_PER_HOUR, TALVOCAR_TOKEN_DAYS, TALVOCAR_CONNECTIONS_PER_ADDRESS,\n"
    "TALVOCAR_HELD_MIB and TALVOCAR_TRUSTED_PROXY may be.\n";

/// A carrier's NAT may put thousands of phones behind one address, but each makes a profile only once, when the
/// application first starts: a tenth of them may start within the same hour, and a script may make no more.
constexpr int kDefaultSignUpsPerHour = 300;
constexpr int kMostSignUpsPerHour = 1'000'000;
constexpr int kMostTokenDays = 36'500;
constexpr int kMostConnectionsPerAddress = 1'000'000;
constexpr int kMostHeldMebibytes = 1'048'576;
constexpr std::size_t kMebibyte = std::size_t{1024} * 1024;

std::string RequiredVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || *value == '\0') throw std::runtime_error(std::string(name) + " is not set");
  return value;
}

/// A whole number from 1 to `most`, or `fallback` when the variable is unset.
int NumberVariable(const char* name, int fallback, int most) {
  const char* value = std::getenv(name);
  if (!value || *value == '\0') return fallback;
  const std::optional<std::int64_t> number = ParseInteger(value);
  if (!number || *number < 1 || *number > most) {
    throw std::runtime_error(std::string(name) + " must be a whole number from 1 to " + std::to_string(most));
  }
  return static_cast<int>(*number);
}

HttpLimits LimitsOf() {
  HttpLimits limits;
  limits.connections_per_address =
      NumberVariable("TALVOCAR_CONNECTIONS_PER_ADDRESS", limits.connections_per_address, kMostConnectionsPerAddress);
  const int held = static_cast<int>(limits.bytes_in_all / kMebibyte);
  limits.bytes_in_all = kMebibyte * NumberVariable("TALVOCAR_HELD_MIB", held, kMostHeldMebibytes);
  const char* proxy = std::getenv("TALVOCAR_TRUSTED_PROXY");
  limits.trusted_proxy = proxy ? proxy : "";
  if (!limits.trusted_proxy.empty() && CanonicalAddress(limits.trusted_proxy).empty()) {
    throw std::runtime_error("TALVOCAR_TRUSTED_PROXY must be an IP address");
  }
  return limits;
}

/// Each connection takes a file descriptor, and the usual soft limit would let a few idle clients use them all.
void AllowManyConnections() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

/// Must run before any thread starts, so that every thread inherits the mask.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

BackendOptions OptionsOf(const CommandLine& arguments) {
  if (const auto& fault = arguments.fault()) throw std::runtime_error(*fault);
  const std::string database = arguments.ValueOr("--db", "");
  if (database.empty()) throw std::runtime_error("--db FILE is required");
  const std::string settings = arguments.ValueOr("--settings", "");
  if (!settings.empty() && ReadSettingsFile(settings).is_null()) {
    throw std::runtime_error(settings + " does not hold a JSON record");
  }
  const std::string app_id = RequiredVariable("TALVOCAR_APP_ID");
  const std::string secret_key = RequiredVariable("TALVOCAR_SECRET_KEY");
  return {
      .database_file = database,
      .settings_file = settings,
      .keys = BackendKeys{app_id, secret_key},
      .sign_ups_per_hour = NumberVariable("TALVOCAR_SIGN_UPS_PER_HOUR", kDefaultSignUpsPerHour, kMostSignUpsPerHour),
      .token_days = NumberVariable("TALVOCAR_TOKEN_DAYS", kDefaultTokenDays, kMostTokenDays),
      .report = &std::cerr};
}

Backend OpenBackend(const BackendOptions& options, Chance& chance) {
  try {
    return {options, SystemTime, chance};
  } catch (const std::exception& error) {
    throw std::runtime_error(options.database_file.string() + ": " + error.what());
  }
}

void Serve(const CommandLine& arguments) {
  const BackendOptions options = OptionsOf(arguments);
  const HttpLimits limits = LimitsOf();
  const std::string listen = arguments.ValueOr("--listen", "127.0.0.1:8750");
  umask(S_IRWXG | S_IRWXO);
  AllowManyConnections();
  const sigset_t stop_signals = BlockStopSignals();

  // Before the file is first mapped, which opening it does.
  StopOnMappedFault(options.database_file);
  Chance chance = Chance::FromEntropy();
  Backend backend = OpenBackend(options, chance);
  const HttpHandlers handlers{.read = [&](const WireRequest& request) { return backend.HandleRead(request); },
                              .write = [&](const WireRequest& request) { return backend.HandleWrite(request); }};
  const HttpServer server(listen, handlers, limits);
  std::cout << "Listening on " << listen.substr(0, listen.rfind(':')) << ':' << server.port() << '\n' << std::flush;
  int received = 0;
  sigwait(&stop_signals, &received);
}

}  // namespace
}  // namespace talvocar::backend

int main(int argc, char** argv) {
  using namespace talvocar::backend;
  const talvocar::CommandLine arguments(argc, argv, {"--help"}, {"--db", "--listen", "--settings"});
  if (arguments.Has("--help")) {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  try {
    Serve(arguments);
  } catch (const std::exception& error) {
    std::cerr << "talvocar-server: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
