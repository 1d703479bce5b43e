#include "backend/failure_log.h"

namespace talvocar::backend {

FailureLog::FailureLog(std::ostream& out, Clock clock) : out_(out), clock_(std::move(clock)) {}

FailureLog::~FailureLog() {
  for (const auto& [line, written] : written_) {
    if (written.repeats > 0) Tell(line, written.repeats);
  }
}

void FailureLog::Write(const std::string& line) {
  const std::lock_guard writing(lock_);
  const auto now = clock_();
  const auto [seen, added] = written_.try_emplace(line, Written{now});
  if (!added && now - seen->second.when < kQuiet) {
    ++seen->second.repeats;
    return;
  }
  Tell(line, seen->second.repeats);
  seen->second = {now};
  ForgetQuiet(now);
}

void FailureLog::Tell(const std::string& line, int repeats) {
  // One write of the whole line, so that the lines of other threads and objects do not cut into it.
  std::string text = line;
  if (repeats > 0) text += " (" + std::to_string(repeats) + " more since its last line)";
  out_ << text + '\n' << std::flush;
}

void FailureLog::ForgetQuiet(std::chrono::steady_clock::time_point now) {
  std::erase_if(written_,
                [&](const auto& entry) { return entry.second.repeats == 0 && now - entry.second.when >= kQuiet; });
}

}  // namespace talvocar::backend
