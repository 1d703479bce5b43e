/*
 * Runs the program with a window. `Main` handles the options, reads the settings, claims the data
 * folder and checks for a display, each of which can end the run with a one-line error. `Play`
 * then builds the objects from the runtime up to the window and stays in Qt's event loop until it
 * ends.
 */
#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <iostream>

#include "host/data_folder.h"
#include "host/game_window.h"
#include "host/settings_file.h"
#include "host/stop_signals.h"
#include "host/system_runtime.h"
#include "main/application.h"
#include "main/command_line.h"
#include "main/launch.h"
#include "main/modules.h"

namespace talvocar {
namespace {

constexpr std::string_view kProgram = "talvocar";

void PrintHelp() {
  std::cout << "Usage: talvocar [--data DIR]\n"
               "Poker training: timed card games, an odds calculator and push/fold charts.\n\n"
               "  --data DIR  keep the account and the records in DIR, not in "
            << DataFolder::DefaultPath().string()
            << "\n"
               "  --help      show this help\n"
               "  --version   show the version\n\n"
               "Settings are read from "
            << SettingsPath() << " and from TALVOCAR_* variables.\n";
}

/// Without one, Qt would abort with a page of text.
bool HasDisplay() {
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
  // A variable that is set but empty does not count. QT_QPA_PLATFORM does, because it can name a
  // platform that needs no display.
  return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"},
                             [](const char* variable) { return !qEnvironmentVariableIsEmpty(variable); });
#else
  return true;
#endif
}

int Play(char* program_path, DataFolder& folder, Settings settings) {
  // Qt keeps a reference to the count, so it must outlive `qt`.
  int count = 1;  // the options are ours, not Qt's
  QGuiApplication qt(count, &program_path);
  QuitOnStopSignals(qt);
  QGuiApplication::setDesktopFileName("talvocar");

  // Destruction runs backwards from the window. The application's destructor still advances the
  // stage and uses the device, so runtime, transport and stage must be declared before it.
  SystemRuntime runtime;
  const auto transport = ConnectBackend(settings, folder.path(), runtime);
  Stage stage;
  const Application application(stage, {runtime, folder, *transport, std::move(settings)}, AllModules());
  GameWindow window(stage);
  window.show();
  return QGuiApplication::exec();
}

int Main(int argc, char** argv) {
  const CommandLine options(argc, argv, {"--help", "--version"}, {"--data"});
  // A fault wins over help: "--help --bad" prints only the error.
  if (options.fault()) return Fail(kProgram, *options.fault());
  if (options.Has("--help")) PrintHelp();
  if (options.Has("--version")) std::cout << kProgram << ' ' << ProgramVersion() << '\n';
  if (options.Has("--help") || options.Has("--version")) return EXIT_SUCCESS;

  Settings settings;
  if (const auto fault = LoadSettings(settings)) return Fail(kProgram, *fault);
  // Lives here, not in `Play`, and so outlasts everything that uses it.
  DataFolder folder(options.ValueOr("--data", DataFolder::DefaultPath()));
  if (const auto fault = folder.Claim()) return Fail(kProgram, *fault);
  if (!HasDisplay()) return Fail(kProgram, "there is no display to open a window on: DISPLAY is not set");
  return Play(argv[0], folder, std::move(settings));
}

}  // namespace
}  // namespace talvocar

int main(int argc, char** argv) { return talvocar::Main(argc, argv); }
