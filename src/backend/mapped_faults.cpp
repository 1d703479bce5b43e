#include "backend/mapped_faults.h"

#include <linux/limits.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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
};
FaultLine fault_line;

void Stop(int /*signal*/) {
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
