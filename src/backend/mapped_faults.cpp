#include "backend/mapped_faults.h"

#include <linux/limits.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <string>

namespace talvocar::backend {
namespace {

/// The line that the handler writes, made before the handler is installed. It is static because a signal handler can
/// reach nothing else, and made in advance because a handler may not allocate or format: only `write` and `_exit`
/// are safe there.
struct FaultLine {
  std::array<char, PATH_MAX + 256> text;  // room for the longest path
  std::size_t length;
  /// Set by the first thread to fault: threads that read the same pages fault together, and one line is enough.
  std::atomic_flag told;
};
FaultLine fault_line;

void Stop(int /*signal*/) {
  if (fault_line.told.test_and_set()) {
    while (true) pause();  // until the first ends the process, which must not end before its line is written
  }
  [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, fault_line.text.data(), fault_line.length);
  _exit(kMappedFaultStatus);
}

}  // namespace

void StopOnMappedFault(const std::filesystem::path& database_file) {
  std::string line = "Stopped: the database file " + database_file.string() +
                     " was cut short or could not be read; it must not be cut, copied over or restored while the "
                     "server runs";
  line += '\n';
  line.resize(std::min(line.size(), fault_line.text.size()));
  std::memcpy(fault_line.text.data(), line.data(), line.size());
  fault_line.length = line.size();

  struct sigaction action {};
  action.sa_handler = Stop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGBUS, &action, nullptr);
}

}  // namespace talvocar::backend
