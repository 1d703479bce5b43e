/*
 * Builds a headless application from the command line, then answers each line of standard input
 * with one line of output. Main() checks the options, loads the settings and claims the data
 * folder before Drive() starts anything.
 */
#include <QTemporaryDir>
#include <iostream>

#include "driver.h"
#include "host/data_folder.h"
#include "host/offscreen.h"
#include "host/settings_file.h"
#include "main/command_line.h"
#include "main/launch.h"
#include "platform/json_text.h"

namespace talvocar {
namespace {

constexpr std::string_view kProgram = "talvocar-drive";
constexpr std::string_view kHelp =
    R"(Usage: talvocar-drive [--data DIR] [--now EPOCH_MS] [--random N] [--offline | --server URL]
Runs the application without a window, on a virtual clock. It reads one command a line and answers each in JSON:
  tap PATH, press X Y, release X Y, type TEXT, wait SECONDS, focus on|off, tree, shot FILE
)";

// Returns the first fault found, or nothing. An option left out passes through its default of "0".
std::optional<std::string> FaultOf(const CommandLine& options) {
  constexpr std::int64_t kYear10000 = 253'402'300'800'000;
  if (options.fault()) return options.fault();
  if (const auto now = ParseInteger(options.ValueOr("--now", "0")); !now || *now < 0 || *now >= kYear10000) {
    return "--now takes milliseconds since 1970";
  }
  if (!ParseInteger(options.ValueOr("--random", "0"))) return "--random takes a whole number";
  if (options.Has("--server") && options.Has("--offline")) return "--offline and --server exclude each other";
  if (options.Has("--server") && !IsWebAddress(options.ValueOr("--server", ""))) {
    return "--server takes an http:// or https:// address";
  }
  return std::nullopt;
}

void Drive(const CommandLine& options, DataFolder& folder, Settings settings) {
  const OffscreenQt qt;
  // FaultOf() has turned away malformed numbers, so no value here means that the option was not
  // given, and the real time or real entropy is used.
  const auto now = ParseInteger(options.ValueOr("--now", ""));
  const auto random = ParseInteger(options.ValueOr("--random", ""));
  Headless headless(now ? WallTime(std::chrono::milliseconds(*now)) : SystemTime(),
                    random ? Chance(*random) : Chance::FromEntropy());
  // Replaces the address from the settings, even without --server. It has to happen before
  // ConnectBackend() reads them and before they are moved away.
  settings.server_url = options.ValueOr("--server", "");
  const auto transport = options.Has("--offline") ? std::make_unique<OfflineTransport>()
                                                  : ConnectBackend(settings, folder.path(), headless.runtime());
  headless.Start(folder, *transport, std::move(settings));

  // Any transport but the HTTP one gives null here, and Driver::Wait() then spends no real time.
  Driver driver(headless, dynamic_cast<HttpTransport*>(transport.get()));
  // std::endl flushes, so a caller on a pipe gets each answer before it sends the next command.
  for (std::string line; std::getline(std::cin, line);) std::cout << driver.Run(line) << std::endl;
  // Stops while the transport and the driver still exist; both are destroyed before `headless`.
  headless.Stop();
}

int Main(int argc, char** argv) {
  const CommandLine options(argc, argv, {"--help", "--offline"}, {"--data", "--now", "--random", "--server"});
  if (const auto fault = FaultOf(options)) return Fail(kProgram, *fault);
  if (options.Has("--help")) {
    std::cout << kHelp;
    return EXIT_SUCCESS;
  }
  Settings settings;
  if (const auto fault = LoadSettings(settings)) return Fail(kProgram, *fault);
  const QTemporaryDir scratch;  // without --data, the player's own records are left alone
  // Declared after `scratch`, so the folder object is gone before the temporary directory is
  // deleted.
  DataFolder folder(options.ValueOr("--data", scratch.path().toStdString()));
  if (const auto fault = folder.Claim()) return Fail(kProgram, *fault);
  Drive(options, folder, std::move(settings));
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace talvocar

int main(int argc, char** argv) { return talvocar::Main(argc, argv); }
