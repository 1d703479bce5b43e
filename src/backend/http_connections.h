#pragma once

#include <sys/epoll.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backend/address_ledger.h"
#include "backend/http_head.h"
#include "backend/http_lanes.h"
#include "backend/http_server.h"

namespace talvocar::backend {

/// Closes a file descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor();
  int get() const { return fd_; }

 private:
  int fd_;
};

/// Wakes whoever waits on an event descriptor.
void Wake(const Descriptor& event);

/// What every loop of connections shares.
struct HttpEdge {
  explicit HttpEdge(HttpLimits limits_of_clients)
      : limits(std::move(limits_of_clients)),
        trusted_proxy(CanonicalAddress(limits.trusted_proxy)),
        ledger(limits.connections_per_address, limits.connections_per_address, limits.bytes_per_address,
               limits.bytes_in_all) {}

  const HttpLimits limits;
  std::string trusted_proxy;  ///< In its canonical form; empty for none.
  AddressLedger ledger;
  std::atomic<std::size_t> open_connections = 0;
};

/// A connection accepted, on its way to the loop that serves it.
struct Arrival {
  Descriptor socket;
  std::string peer;
  std::string owner;  ///< Whom the connection itself is counted against; empty for nobody.
};

/// One thread that reads and writes the connections handed to it, each with its own deadlines, and hands whole
/// requests to the lanes. Workers give their answers back through a queue and a wake-up.
class ConnectionLoop {
 public:
  ConnectionLoop(HttpEdge& edge, HttpLanes& lanes);
  ~ConnectionLoop();
  ConnectionLoop(const ConnectionLoop&) = delete;
  ConnectionLoop& operator=(const ConnectionLoop&) = delete;

  /// From any thread.
  void Admit(Arrival arrival);
  /// Ends its thread; answers that come later are dropped.
  void Stop();

 private:
  using Clock = std::chrono::steady_clock;
  using ConnectionId = std::uint64_t;

  struct Connection {
    enum class Phase { kWaiting, kReading, kHandling, kWriting, kDraining };

    Descriptor socket;
    std::string peer;                ///< The address that it comes from.
    std::string client;              ///< Whom the request comes from, as the server believes it.
    std::string owner;               ///< Whom its buffers and its request are counted against; empty for nobody.
    bool counts_connection = false;  ///< Whether the owner's count of connections holds this one.
    std::size_t held = 0;
    std::unique_ptr<RequestClaim> claim;  ///< The request's share, from its head until it is handed on.
    /// Lives as long as the connection, so that a job can tell that its client has gone.
    std::shared_ptr<const bool> listening = std::make_shared<const bool>(true);
    Phase phase = Phase::kWaiting;
    std::string received;
    std::size_t scanned = 0;
    std::optional<RequestHead> head;
    std::size_t head_size = 0;
    std::string answer;
    std::size_t sent = 0;
    bool close_after_answer = false;
    std::size_t drained = 0;
    std::optional<Clock::time_point> deadline;
    std::uint32_t watched = EPOLLIN;  ///< The events that epoll watches on its socket for.
  };

  void Run();
  void Watch(int fd, ConnectionId key, std::uint32_t events, int operation = EPOLL_CTL_MOD) const;
  /// Changes what epoll watches on the connection for, unless it watches for that already.
  void WaitFor(Connection& connection, std::uint32_t events, ConnectionId id) const;
  int MillisecondsToFirstDeadline() const;
  void OnEvent(ConnectionId key, std::uint32_t events);

  void Deliver(ConnectionId id, WireAnswer answer);
  /// Runs `add` on the handovers, and wakes the loop unless a handover already waits: one wake-up for a batch.
  template <class Add>
  void HandOver(const Add& add);
  void TakeHandovers();
  void Take(Arrival arrival);
  void Read(ConnectionId id, Connection& connection);
  void Drain(ConnectionId id, Connection& connection);
  void Advance(ConnectionId id, Connection& connection);
  bool TakeHead(ConnectionId id, Connection& connection);
  bool Claim(ConnectionId id, Connection& connection);
  void Dispatch(ConnectionId id, Connection& connection);
  void Write(ConnectionId id, Connection& connection);
  void Refuse(ConnectionId id, Connection& connection, int status, std::string_view reason);
  void StartDraining(ConnectionId id, Connection& connection, std::chrono::milliseconds how_long);
  void AwaitNextRequest(ConnectionId id, Connection& connection);

  bool Charge(ConnectionId id, Connection& connection);
  void Release(Connection& connection);
  void SetDeadline(ConnectionId id, Connection& connection, std::optional<Clock::time_point> when);
  void ExpireDeadlines();
  void Close(ConnectionId id);
  void TrimMemoryIfFreed();

  HttpEdge& edge_;
  HttpLanes& lanes_;
  Descriptor epoll_;
  Descriptor wake_;
  std::atomic<bool> stopping_ = false;

  std::unordered_map<ConnectionId, Connection> connections_;
  ConnectionId next_id_;
  std::set<std::pair<Clock::time_point, ConnectionId>> deadlines_;
  std::size_t freed_bytes_ = 0;
  std::vector<char> scratch_;

  std::mutex handovers_mutex_;
  std::vector<Arrival> arrivals_;
  std::vector<std::pair<ConnectionId, WireAnswer>> answers_;

  std::thread thread_;
};

}  // namespace talvocar::backend
