#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace talvocar::backend {

/// What each client address holds of the server, so that no one address can take it all, and what all of them hold
/// together. Only addresses that hold something are remembered. Several threads may use it at once.
class AddressLedger {
 public:
  enum class Holding { kAllowed, kAddressFull, kServerFull };

  /// `max_requests` bounds the requests of one address from their head until they are answered or dropped, whether or
  /// not their connections are still open.
  AddressLedger(int max_connections, int max_requests, std::size_t max_bytes, std::size_t max_total_bytes)
      : max_connections_(max_connections),
        max_requests_(max_requests),
        max_bytes_(max_bytes),
        max_total_bytes_(max_total_bytes) {}

  /// Counts one more connection of `address`; false, counting nothing, if it has its fill.
  bool Open(const std::string& address);
  void Close(const std::string& address);
  /// Counts one more request of `address`; false, counting nothing, if it has its fill.
  bool StartRequest(const std::string& address);
  void EndRequest(const std::string& address);
  /// Counts `bytes` more held by `address`, or fewer if negative; counts nothing unless allowed.
  Holding Hold(const std::string& address, std::ptrdiff_t bytes);

 private:
  struct Share {
    int connections = 0;
    int requests = 0;
    std::size_t bytes = 0;
  };

  bool Count(const std::string& address, int Share::*counter, int most);
  void Uncount(const std::string& address, int Share::*counter);
  void ForgetIfEmpty(const std::string& address);

  std::mutex mutex_;
  const int max_connections_;
  const int max_requests_;
  const std::size_t max_bytes_;
  const std::size_t max_total_bytes_;
  std::size_t total_bytes_ = 0;
  std::unordered_map<std::string, Share> shares_;
};

/// One request's share of its address: counted from its head, and given back when this goes, which is once the request
/// has been answered or dropped.
class RequestClaim {
 public:
  /// Null if the address has its fill of requests.
  static std::unique_ptr<RequestClaim> Start(AddressLedger& ledger, const std::string& address);
  ~RequestClaim();
  RequestClaim(const RequestClaim&) = delete;
  RequestClaim& operator=(const RequestClaim&) = delete;

  /// Takes over `bytes` that were counted against the same address already.
  void Keep(std::size_t bytes) { bytes_ += bytes; }

 private:
  RequestClaim(AddressLedger& ledger, std::string address) : ledger_(ledger), address_(std::move(address)) {}

  AddressLedger& ledger_;
  const std::string address_;
  std::size_t bytes_ = 0;
};

}  // namespace talvocar::backend
