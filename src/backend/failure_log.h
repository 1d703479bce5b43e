#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <unordered_map>

namespace talvocar::backend {

/// Lines that tell the operator of failures, each written as it comes, but a failure that repeats, known by its text,
/// at most once a second: the repeats in between are counted, and the count goes out with its next line, or when this
/// ends. A full disk refused thousands of writes a second, each of which wrote a line. Any thread may use it.
class FailureLog {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  /// The least time between two lines of the same failure.
  static constexpr std::chrono::seconds kQuiet{1};

  explicit FailureLog(std::ostream& out, Clock clock = std::chrono::steady_clock::now);
  /// Writes the counts of the repeats that no line has told yet.
  ~FailureLog();
  FailureLog(const FailureLog&) = delete;
  FailureLog& operator=(const FailureLog&) = delete;

  /// `line`, without its end, unless the same was written less than `kQuiet` ago.
  void Write(const std::string& line);

 private:
  struct Written {
    std::chrono::steady_clock::time_point when;
    int repeats = 0;  ///< Since `when`, not yet told.
  };

  void Tell(const std::string& line, int repeats);
  /// Forgets what no longer holds a line back and has no count to tell, so that only recent texts are kept.
  void ForgetQuiet(std::chrono::steady_clock::time_point now);

  std::ostream& out_;
  Clock clock_;
  std::mutex lock_;
  std::unordered_map<std::string, Written> written_;
};

}  // namespace talvocar::backend
