#include "host/stop_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <csignal>

namespace talvocar {

void QuitOnStopSignals(QCoreApplication& qt) {
  // Writing to a pipe is all that a signal handler may safely do; the event loop reads the other end.
  static std::array<int, 2> ends;
  if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(ends[0], QSocketNotifier::Read, &qt);
  QObject::connect(notifier, &QSocketNotifier::activated, &qt, [] { QCoreApplication::exit(); });
  for (const int stop : {SIGINT, SIGTERM}) {
    std::signal(stop, [](int /*signal*/) { [[maybe_unused]] const auto written = write(ends[1], "", 1); });
  }
}

}  // namespace talvocar
