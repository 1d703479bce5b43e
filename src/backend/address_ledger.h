#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace talvocar::backend {

/// What each client address holds of the server, so that no one address can take it all. Only addresses that hold
/// something are remembered. Several threads may use it at once.
class AddressLedger {
 public:
  AddressLedger(int max_connections, std::size_t max_bytes)
      : max_connections_(max_connections), max_bytes_(max_bytes) {}

  /// Counts one more connection of `address`; false, counting nothing, if it has its fill.
  bool Open(const std::string& address);
  void Close(const std::string& address);
  /// Counts `bytes` more held by `address`, or fewer if negative; false, counting nothing, if that is beyond its share.
  bool Hold(const std::string& address, std::ptrdiff_t bytes);

 private:
  struct Share {
    int connections = 0;
    std::size_t bytes = 0;
  };

  void ForgetIfEmpty(const std::string& address);

  std::mutex mutex_;
  int max_connections_;
  std::size_t max_bytes_;
  std::unordered_map<std::string, Share> shares_;
};

}  // namespace talvocar::backend
