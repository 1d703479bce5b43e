#include "backend/http_server.h"

#include <arpa/inet.h>
#include <malloc.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <unistd.h>

#include <poll.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <iostream>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "backend/address_ledger.h"
#include "backend/backend.h"
#include "backend/http_head.h"
#include "backend/request.h"
#include "backend/worker_pool.h"
#include "platform/json_text.h"

namespace talvocar::backend {
namespace {

using Clock = std::chrono::steady_clock;
using ConnectionId = std::uint64_t;

constexpr int kStatusTimeout = 408;

constexpr ConnectionId kWakeKey = 0;
constexpr int kBacklog = 4096;
constexpr int kEventsAtOnce = 256;
/// How long accepting pauses when no file descriptor is left, for some to close.
constexpr int kFullPauseMilliseconds = 10;
constexpr std::size_t kReadBytes = std::size_t{64} * 1024;
/// Left to the database, its journal and the server's own descriptors.
constexpr rlim_t kSpareFiles = 64;
constexpr rlim_t kMostConnections = 1 << 20;
constexpr int kMostWorkers = 16;
/// After a refusal the rest of the request is read and dropped, so that the client hears the answer, up to this.
constexpr std::size_t kMaxDrainedBytes = std::size_t{1024} * 1024;
/// Closed connections that freed this much are followed by handing free memory back to the system.
constexpr std::size_t kTrimAfterFreedBytes = std::size_t{64} * 1024 * 1024;

/// Closes a file descriptor when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  ~Descriptor() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

struct Connection {
  enum class Phase { kWaiting, kReading, kHandling, kWriting, kDraining };

  Descriptor socket;
  std::string peer;   ///< The address that it comes from.
  std::string owner;  ///< Whom its buffers and its request are counted against; empty for nobody.
  std::size_t held = 0;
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
};

std::string_view StatusText(int status) {
  switch (status) {
    case kStatusOk:
      return "OK";
    case kStatusBadRequest:
      return "Bad Request";
    case kStatusUnauthorised:
      return "Unauthorized";
    case kStatusNotFound:
      return "Not Found";
    case kStatusWrongMethod:
      return "Method Not Allowed";
    case kStatusTimeout:
      return "Request Timeout";
    case kStatusTaken:
      return "Conflict";
    case kStatusLengthRequired:
      return "Length Required";
    case kStatusTooLarge:
      return "Content Too Large";
    case kStatusUriTooLong:
      return "URI Too Long";
    case kStatusTooManyRequests:
      return "Too Many Requests";
    case kStatusHeadersTooLarge:
      return "Request Header Fields Too Large";
    case kStatusStorageFailed:
      return "Internal Server Error";
    default:
      return "Answer";
  }
}

std::string HttpAnswer(const WireAnswer& answer, bool closing) {
  std::string text = "HTTP/1.1 " + std::to_string(answer.status) + ' ' + std::string(StatusText(answer.status));
  text += "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(answer.body.size());
  text += closing ? "\r\nConnection: close\r\n\r\n" : "\r\n\r\n";
  return text + answer.body;
}

WireAnswer Answer(const HttpServer::Handler& handler, const WireRequest& request) {
  try {
    return handler(request);
  } catch (const std::exception& error) {
    std::cerr << "A request failed: " << error.what() << '\n';
    return ErrorAnswer(kStatusStorageFailed, "the storage failed");
  }
}

std::unique_ptr<addrinfo, void (*)(addrinfo*)> Resolve(const std::string& address) {
  const std::size_t colon = address.rfind(':');
  std::string host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  const std::string port = colon == std::string::npos ? "" : address.substr(colon + 1);
  const addrinfo hints{.ai_flags = AI_PASSIVE, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  const std::int64_t number = ParseInteger(port).value_or(-1);
  if (!std::in_range<std::uint16_t>(number) || getaddrinfo(host.c_str(), port.c_str(), &hints, &found)) {
    throw std::runtime_error(address + " is not a HOST:PORT of this machine");
  }
  return {found, freeaddrinfo};
}

Descriptor Listen(const std::string& address) {
  const auto local = Resolve(address);
  Descriptor socket(::socket(local->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  const int yes = 1;
  setsockopt(socket.get(), SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  if (socket.get() < 0 || bind(socket.get(), local->ai_addr, local->ai_addrlen) != 0 ||
      listen(socket.get(), kBacklog) != 0) {
    throw std::runtime_error("cannot listen on " + address);
  }
  return socket;
}

std::string AddressText(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
  } else {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
  }
  return CanonicalAddress(text);
}

/// Each connection takes a file descriptor; beyond the process's limit, the server could not even open its database.
std::size_t MostConnections() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == RLIM_INFINITY) return kMostConnections;
  return std::min(files.rlim_cur, kMostConnections) - std::min(files.rlim_cur / 2, kSpareFiles);
}

int WorkerCount(int wanted) {
  if (wanted > 0) return wanted;
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 2, kMostWorkers);
}

void Wake(const Descriptor& event) {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(event.get(), &one, sizeof one);
}

/// Resets a connection that cannot be kept. No answer: under a flood of them, even writing one slows everyone else.
void Reset(const Descriptor& socket) {
  const linger at_once{.l_onoff = 1, .l_linger = 0};
  setsockopt(socket.get(), SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
}

}  // namespace

std::string CanonicalAddress(const std::string& text) {
  in6_addr binary{};
  char canonical[INET6_ADDRSTRLEN] = {};
  if (inet_pton(AF_INET, text.c_str(), &binary) == 1) return inet_ntop(AF_INET, &binary, canonical, sizeof canonical);
  if (inet_pton(AF_INET6, text.c_str(), &binary) != 1) return "";
  if (IN6_IS_ADDR_V4MAPPED(&binary)) return inet_ntop(AF_INET, &binary.s6_addr[12], canonical, sizeof canonical);
  return inet_ntop(AF_INET6, &binary, canonical, sizeof canonical);
}

/// A connection accepted, on its way to the thread that serves it.
struct Arrival {
  Descriptor socket;
  std::string peer;
};

/// One thread accepts connections and turns away those beyond the limits, so that a flood of them slows nobody who is
/// connected. Another owns the connections. Workers give their answers back through a queue and a wake-up.
class HttpServer::Loop {
 public:
  Loop(const std::string& address, Handler handler, HttpLimits limits);
  ~Loop();
  Loop(const Loop&) = delete;
  Loop& operator=(const Loop&) = delete;

  int port() const;

 private:
  void Run();
  void Watch(int fd, ConnectionId key, std::uint32_t events, int operation = EPOLL_CTL_MOD) const;
  void WaitFor(const Connection& connection, std::uint32_t events, ConnectionId id) const;
  int MillisecondsToFirstDeadline() const;
  void OnEvent(ConnectionId key, std::uint32_t events);

  void AcceptUntilStopped();
  void AcceptWaiting();
  void Screen(Descriptor socket, std::string peer);
  void Admit(Descriptor socket, std::string peer);
  void Read(ConnectionId id, Connection& connection);
  void Drain(ConnectionId id, Connection& connection);
  void Advance(ConnectionId id, Connection& connection);
  bool TakeHead(ConnectionId id, Connection& connection);
  bool CountAgainstClient(ConnectionId id, Connection& connection);
  void Dispatch(ConnectionId id, Connection& connection);
  void TakeHandovers();
  void Write(ConnectionId id, Connection& connection);
  void Refuse(ConnectionId id, Connection& connection, int status, std::string_view reason);
  void StartDraining(ConnectionId id, Connection& connection);
  void AwaitNextRequest(ConnectionId id, Connection& connection);

  bool Charge(Connection& connection);
  void Release(Connection& connection);
  void SetDeadline(ConnectionId id, Connection& connection, std::optional<Clock::time_point> when);
  void ExpireDeadlines();
  void Close(ConnectionId id);
  void TrimMemoryIfFreed();

  Handler handler_;
  HttpLimits limits_;
  std::string trusted_proxy_;
  std::size_t most_connections_;
  Descriptor listener_;
  Descriptor epoll_;
  Descriptor wake_;
  Descriptor stop_accepting_;
  std::atomic<bool> stopping_ = false;
  std::atomic<std::size_t> open_connections_ = 0;

  std::unordered_map<ConnectionId, Connection> connections_;
  ConnectionId next_id_ = kWakeKey + 1;
  std::set<std::pair<Clock::time_point, ConnectionId>> deadlines_;
  AddressLedger ledger_;
  std::size_t freed_bytes_ = 0;
  std::vector<char> scratch_ = std::vector<char>(kReadBytes);

  std::mutex handovers_mutex_;
  std::vector<Arrival> arrivals_;
  std::vector<std::pair<ConnectionId, WireAnswer>> answers_;

  std::thread thread_;
  std::thread acceptor_;
  WorkerPool workers_;  // last, so that no job outlives what it uses
};

HttpServer::Loop::Loop(const std::string& address, Handler handler, HttpLimits limits)
    : handler_(std::move(handler)),
      limits_(std::move(limits)),
      trusted_proxy_(CanonicalAddress(limits_.trusted_proxy)),
      most_connections_(MostConnections()),
      listener_(Listen(address)),
      epoll_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      stop_accepting_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      ledger_(limits_.connections_per_address, limits_.bytes_per_address),
      workers_(WorkerCount(limits_.workers)) {
  if (!limits_.trusted_proxy.empty() && trusted_proxy_.empty()) {
    throw std::runtime_error(limits_.trusted_proxy + " is not an IP address");
  }
  if (epoll_.get() < 0 || wake_.get() < 0 || stop_accepting_.get() < 0) {
    throw std::runtime_error("cannot watch connections");
  }
  Watch(wake_.get(), kWakeKey, EPOLLIN, EPOLL_CTL_ADD);
  thread_ = std::thread([this] { Run(); });
  acceptor_ = std::thread([this] { AcceptUntilStopped(); });
}

HttpServer::Loop::~Loop() {
  stopping_ = true;
  Wake(stop_accepting_);
  Wake(wake_);
  acceptor_.join();
  thread_.join();
}

int HttpServer::Loop::port() const {
  sockaddr_storage local{};
  socklen_t size = sizeof local;
  getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&local), &size);
  return ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(local).sin6_port
                                           : reinterpret_cast<const sockaddr_in&>(local).sin_port);
}

void HttpServer::Loop::Run() {
  std::vector<epoll_event> events(kEventsAtOnce);
  while (!stopping_) {
    const int count = epoll_wait(epoll_.get(), events.data(), kEventsAtOnce, MillisecondsToFirstDeadline());
    for (int index = 0; index < count; ++index) OnEvent(events[index].data.u64, events[index].events);
    ExpireDeadlines();
    TrimMemoryIfFreed();
  }
}

void HttpServer::Loop::Watch(int fd, ConnectionId key, std::uint32_t events, int operation) const {
  epoll_event event{.events = events, .data = {.u64 = key}};
  epoll_ctl(epoll_.get(), operation, fd, &event);
}

void HttpServer::Loop::WaitFor(const Connection& connection, std::uint32_t events, ConnectionId id) const {
  Watch(connection.socket.get(), id, events);
}

int HttpServer::Loop::MillisecondsToFirstDeadline() const {
  if (deadlines_.empty()) return -1;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadlines_.begin()->first - Clock::now());
  return static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, std::numeric_limits<int>::max()));
}

void HttpServer::Loop::OnEvent(ConnectionId key, std::uint32_t events) {
  if (key == kWakeKey) return TakeHandovers();
  const auto found = connections_.find(key);
  if (found == connections_.end()) return;
  Connection& connection = found->second;
  if (events & (EPOLLERR | EPOLLHUP)) return Close(key);  // the client is gone, or cannot hear any answer
  if (connection.phase == Connection::Phase::kWriting) return Write(key, connection);
  if (connection.phase == Connection::Phase::kDraining) return Drain(key, connection);
  if (connection.phase != Connection::Phase::kHandling) Read(key, connection);
}

void HttpServer::Loop::AcceptUntilStopped() {
  pollfd watched[] = {{.fd = listener_.get(), .events = POLLIN}, {.fd = stop_accepting_.get(), .events = POLLIN}};
  while (!stopping_) {
    poll(watched, 2, -1);
    if (watched[0].revents & POLLIN) AcceptWaiting();
  }
}

void HttpServer::Loop::AcceptWaiting() {
  for (;;) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    Descriptor socket(
        accept4(listener_.get(), reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC));
    if (socket.get() >= 0) {
      Screen(std::move(socket), AddressText(peer));
      continue;
    }
    if (errno == EMFILE || errno == ENFILE) {
      pollfd stop{.fd = stop_accepting_.get(), .events = POLLIN};
      poll(&stop, 1, kFullPauseMilliseconds);  // the clients wait in the backlog meanwhile
    }
    if (errno != EINTR && errno != ECONNABORTED) return;
  }
}

void HttpServer::Loop::Screen(Descriptor socket, std::string peer) {
  // Every client behind the proxy comes through it; they are counted by their own addresses, request by request.
  const bool from_proxy = peer == trusted_proxy_;
  if (open_connections_ >= most_connections_ || (!from_proxy && !ledger_.Open(peer))) return Reset(socket);
  ++open_connections_;
  {
    const std::scoped_lock lock(handovers_mutex_);
    arrivals_.push_back({std::move(socket), std::move(peer)});
  }
  Wake(wake_);
}

void HttpServer::Loop::Admit(Descriptor socket, std::string peer) {
  const int yes = 1;
  setsockopt(socket.get(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  const ConnectionId id = next_id_++;
  Watch(socket.get(), id, EPOLLIN, EPOLL_CTL_ADD);
  Connection& connection = connections_[id];
  connection.socket = std::move(socket);
  connection.owner = peer == trusted_proxy_ ? "" : peer;
  connection.peer = std::move(peer);
  SetDeadline(id, connection, Clock::now() + limits_.idle_time);
}

void HttpServer::Loop::Read(ConnectionId id, Connection& connection) {
  const std::size_t wanted = connection.head ? connection.head_size + connection.head->content_length : 0;
  const std::size_t room = std::min(kReadBytes, wanted + kMaxHeadBytes + 1 - connection.received.size());
  if (room == 0) return Advance(id, connection);
  const ssize_t size = recv(connection.socket.get(), scratch_.data(), room, 0);
  if (size < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (size <= 0) return Close(id);
  if (connection.phase == Connection::Phase::kWaiting) {
    connection.phase = Connection::Phase::kReading;
    SetDeadline(id, connection, Clock::now() + limits_.request_deadline);  // from the first byte, whatever follows
  }
  connection.received.append(scratch_.data(), size);
  if (!Charge(connection)) return Refuse(id, connection, kStatusTooManyRequests, "this address holds too much");
  Advance(id, connection);
}

void HttpServer::Loop::Drain(ConnectionId id, Connection& connection) {
  const ssize_t size = recv(connection.socket.get(), scratch_.data(), scratch_.size(), 0);
  if (size < 0 && (errno == EAGAIN || errno == EINTR)) return;
  connection.drained += std::max<ssize_t>(size, 0);
  if (size <= 0 || connection.drained > kMaxDrainedBytes) Close(id);
}

void HttpServer::Loop::Advance(ConnectionId id, Connection& connection) {
  if (!connection.head && !TakeHead(id, connection)) return;
  if (connection.received.size() >= connection.head_size + connection.head->content_length) Dispatch(id, connection);
}

/// False while the head is incomplete, and once it is refused.
bool HttpServer::Loop::TakeHead(ConnectionId id, Connection& connection) {
  const HeadReading reading = ReadHead(connection.received, connection.scanned, kMaxBodyBytes);
  connection.scanned = connection.received.size();
  if (reading.outcome == HeadReading::Outcome::kIncomplete) return false;
  if (reading.outcome == HeadReading::Outcome::kRefused) {
    Refuse(id, connection, reading.status, reading.reason);
    return false;
  }
  connection.head = reading.head;
  connection.head_size = reading.size;
  if (connection.owner.empty() && !CountAgainstClient(id, connection)) return false;
  constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
  if (connection.head->expects_continue && connection.received.size() == reading.size &&
      connection.head->content_length > 0) {
    [[maybe_unused]] const ssize_t sent =
        send(connection.socket.get(), kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
  }
  return true;
}

/// Counts a request that came through the proxy against the client that it names; false if that client has its fill.
bool HttpServer::Loop::CountAgainstClient(ConnectionId id, Connection& connection) {
  std::string_view forwarded = connection.head->forwarded_for;
  forwarded.remove_prefix(forwarded.rfind(',') + 1);  // the entry that the proxy itself added
  forwarded.remove_prefix(std::min(forwarded.find_first_not_of(' '), forwarded.size()));
  const std::string client = CanonicalAddress(std::string(forwarded));
  connection.owner = client.empty() ? connection.peer : client;
  if (!ledger_.Open(connection.owner)) {
    connection.owner.clear();
    Refuse(id, connection, kStatusTooManyRequests, "too many requests from this address");
    return false;
  }
  if (Charge(connection)) return true;
  Refuse(id, connection, kStatusTooManyRequests, "this address holds too much");
  return false;
}

void HttpServer::Loop::Dispatch(ConnectionId id, Connection& connection) {
  const RequestHead& head = *connection.head;
  WireRequest request{head.path, head.token, connection.received.substr(connection.head_size, head.content_length),
                      connection.owner};
  // A fresh string, so that the room that the body took is freed.
  connection.received = connection.received.substr(connection.head_size + head.content_length);
  connection.scanned = 0;
  Charge(connection);
  connection.phase = Connection::Phase::kHandling;
  SetDeadline(id, connection, std::nullopt);  // the handler's time is not the client's
  WaitFor(connection, 0, id);
  workers_.Add([this, id, request = std::move(request)] {
    WireAnswer answer = Answer(handler_, request);
    {
      const std::scoped_lock lock(handovers_mutex_);
      answers_.emplace_back(id, std::move(answer));
    }
    Wake(wake_);
  });
}

void HttpServer::Loop::TakeHandovers() {
  std::uint64_t count = 0;
  [[maybe_unused]] const ssize_t size = read(wake_.get(), &count, sizeof count);
  std::vector<Arrival> arrivals;
  std::vector<std::pair<ConnectionId, WireAnswer>> answers;
  {
    const std::scoped_lock lock(handovers_mutex_);
    arrivals.swap(arrivals_);
    answers.swap(answers_);
  }
  for (Arrival& arrival : arrivals) Admit(std::move(arrival.socket), std::move(arrival.peer));
  for (auto& [id, answer] : answers) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) continue;
    Connection& connection = found->second;
    connection.close_after_answer = !connection.head->keep_alive;
    connection.answer = HttpAnswer(answer, connection.close_after_answer);
    connection.phase = Connection::Phase::kWriting;
    SetDeadline(id, connection, Clock::now() + limits_.request_deadline);
    Write(id, connection);
  }
}

void HttpServer::Loop::Write(ConnectionId id, Connection& connection) {
  const std::string_view rest = std::string_view(connection.answer).substr(connection.sent);
  const ssize_t size = send(connection.socket.get(), rest.data(), rest.size(), MSG_NOSIGNAL);
  if (size < 0 && (errno == EAGAIN || errno == EINTR)) return WaitFor(connection, EPOLLOUT, id);
  if (size < 0) return Close(id);
  connection.sent += size;
  if (connection.sent < connection.answer.size()) return WaitFor(connection, EPOLLOUT, id);
  if (!connection.head) return StartDraining(id, connection);  // a refusal
  if (connection.close_after_answer) return Close(id);
  AwaitNextRequest(id, connection);
}

void HttpServer::Loop::Refuse(ConnectionId id, Connection& connection, int status, std::string_view reason) {
  connection.head.reset();
  connection.answer = HttpAnswer(ErrorAnswer(status, reason), true);
  connection.sent = 0;
  connection.phase = Connection::Phase::kWriting;
  SetDeadline(id, connection, Clock::now() + limits_.request_deadline);
  Write(id, connection);
}

/// Reads what the client still sends, so that closing does not reset the connection before the refusal is read.
void HttpServer::Loop::StartDraining(ConnectionId id, Connection& connection) {
  shutdown(connection.socket.get(), SHUT_WR);
  connection.received = std::string();
  connection.answer = std::string();
  Charge(connection);
  if (connection.peer == trusted_proxy_) Release(connection);  // the peer's own slot is kept until it closes
  connection.phase = Connection::Phase::kDraining;
  SetDeadline(id, connection, Clock::now() + limits_.request_deadline);
  WaitFor(connection, EPOLLIN, id);
}

void HttpServer::Loop::AwaitNextRequest(ConnectionId id, Connection& connection) {
  connection.answer = std::string();
  connection.sent = 0;
  connection.head.reset();
  if (connection.peer == trusted_proxy_) Release(connection);
  connection.phase = Connection::Phase::kWaiting;
  SetDeadline(id, connection, Clock::now() + limits_.idle_time);
  WaitFor(connection, EPOLLIN, id);
  if (connection.received.empty()) return;
  connection.phase = Connection::Phase::kReading;  // the next request came along with the last
  SetDeadline(id, connection, Clock::now() + limits_.request_deadline);
  Advance(id, connection);
}

/// Counts what the connection holds against its owner; false if that is beyond the owner's share.
bool HttpServer::Loop::Charge(Connection& connection) {
  if (connection.owner.empty()) return true;
  const std::size_t holding = connection.received.size();
  if (!ledger_.Hold(connection.owner, static_cast<std::ptrdiff_t>(holding - connection.held))) return false;
  connection.held = holding;
  return true;
}

void HttpServer::Loop::Release(Connection& connection) {
  if (connection.owner.empty()) return;
  ledger_.Hold(connection.owner, -static_cast<std::ptrdiff_t>(connection.held));
  ledger_.Close(connection.owner);
  connection.held = 0;
  connection.owner.clear();
}

void HttpServer::Loop::SetDeadline(ConnectionId id, Connection& connection, std::optional<Clock::time_point> when) {
  if (connection.deadline) deadlines_.erase({*connection.deadline, id});
  connection.deadline = when;
  if (when) deadlines_.emplace(*when, id);
}

void HttpServer::Loop::ExpireDeadlines() {
  const Clock::time_point now = Clock::now();
  while (!deadlines_.empty() && deadlines_.begin()->first <= now) {
    const ConnectionId id = deadlines_.begin()->second;
    Connection& connection = connections_.at(id);
    if (connection.phase == Connection::Phase::kReading) {
      Refuse(id, connection, kStatusTimeout, "the request took too long");
    } else {
      Close(id);
    }
  }
}

void HttpServer::Loop::Close(ConnectionId id) {
  Connection& connection = connections_.at(id);
  SetDeadline(id, connection, std::nullopt);
  freed_bytes_ += connection.received.capacity() + connection.answer.capacity();
  Release(connection);
  connections_.erase(id);
  --open_connections_;
}

/// The allocator keeps what closed connections freed for later; after a crowd has gone, that could be a great deal.
void HttpServer::Loop::TrimMemoryIfFreed() {
  if (freed_bytes_ < kTrimAfterFreedBytes) return;
  freed_bytes_ = 0;
  malloc_trim(0);
}

HttpServer::HttpServer(const std::string& address, Handler handler, HttpLimits limits)
    : loop_(std::make_unique<Loop>(address, std::move(handler), std::move(limits))) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const { return loop_->port(); }

}  // namespace talvocar::backend
