#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/runtime.h"

namespace talvocar::backend {

/// Counts the new profiles made from each address, and refuses more than a number of them within an hour of the first.
/// The counts live in memory: they matter for an hour only, and keeping them in the database would add a write to
/// every sign-up. Safe to use from several threads.
class SignUpLimit {
 public:
  /// So many addresses are followed at most; then the one followed longest starts afresh.
  static constexpr std::size_t kMostAddresses = 65'536;

  explicit SignUpLimit(int per_hour) : per_hour_(per_hour) {}

  /// Counts a new profile for `address` at `now`, unless that address has had its number this hour.
  bool Allow(const std::string& address, WallTime now);

 private:
  struct Window {
    WallTime start;
    int count;
  };

  void ForgetEnded(WallTime now);
  void ForgetOldest();

  const int per_hour_;
  std::mutex mutex_;
  std::unordered_map<std::string, Window> windows_;
  /// Each address of `windows_` once, in the order in which their windows opened.
  std::deque<std::string> opened_;
};

/// What counts as one address: an IPv6 address by its first 64 bits, which one device or household holds in whole.
std::string CountedAddress(const std::string& address);

}  // namespace talvocar::backend
