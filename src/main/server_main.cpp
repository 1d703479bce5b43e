// talvocar-server: the back-end for many players, over HTTP.

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <nlohmann/json.hpp>
#include <span>

#include "backend/backend.h"
#include "backend/http_server.h"
#include "backend/settings_file.h"

namespace talvocar::backend {
namespace {

constexpr const char* kUsage =
    "Usage: talvocar-server --db FILE [--listen HOST:PORT] [--settings FILE]\n"
    "Listens on 127.0.0.1:8750 by default. TALVOCAR_APP_ID and TALVOCAR_SECRET_KEY must be set.\n";

struct Arguments {
  std::string listen = "127.0.0.1:8750";
  BackendOptions options;
};

std::optional<Arguments> ParseArguments(std::span<char*> words) {
  if (words.size() % 2 != 0) return std::nullopt;
  Arguments arguments;
  for (std::size_t at = 0; at < words.size(); at += 2) {
    const std::string_view name = words[at];
    if (name == "--listen") {
      arguments.listen = words[at + 1];
    } else if (name == "--db") {
      arguments.options.database_file = words[at + 1];
    } else if (name == "--settings") {
      arguments.options.settings_file = words[at + 1];
    } else {
      return std::nullopt;
    }
  }
  if (arguments.options.database_file.empty()) return std::nullopt;
  return arguments;
}

std::string RequiredVariable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || *value == '\0') throw std::runtime_error(std::string(name) + " is not set");
  return value;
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

WallTime SystemTime() { return std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now()); }

void Serve(Arguments arguments) {
  BackendOptions& options = arguments.options;
  const std::string app_id = RequiredVariable("TALVOCAR_APP_ID");
  options.keys = {app_id, RequiredVariable("TALVOCAR_SECRET_KEY")};
  if (!options.settings_file.empty() && ReadSettingsFile(options.settings_file).is_null()) {
    throw std::runtime_error(options.settings_file.string() + " does not hold a JSON record");
  }
  umask(S_IRWXG | S_IRWXO);
  AllowManyConnections();
  const sigset_t stop_signals = BlockStopSignals();

  Chance chance = Chance::FromEntropy();
  Backend backend(options, SystemTime, chance);
  const HttpServer server(arguments.listen, [&](const WireRequest& request) { return backend.Handle(request); });
  std::cout << "Listening on " << arguments.listen.substr(0, arguments.listen.rfind(':')) << ':' << server.port()
            << '\n'
            << std::flush;
  int received = 0;
  sigwait(&stop_signals, &received);
}

}  // namespace
}  // namespace talvocar::backend

int main(int argc, char** argv) {
  using namespace talvocar::backend;
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << kUsage;
    return EXIT_SUCCESS;
  }
  const std::optional<Arguments> arguments = ParseArguments(std::span(argv, argc).subspan(1));
  if (!arguments) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    Serve(*arguments);
  } catch (const std::exception& error) {
    std::cerr << "talvocar-server: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
