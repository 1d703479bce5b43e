#include "backend/http_connections.h"

#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <stdexcept>

#include "backend/backend.h"
#include "backend/request.h"
#include "backend/sign_up_limit.h"

namespace talvocar::backend {
namespace {

constexpr int kStatusTimeout = 408;

constexpr std::uint64_t kWakeKey = 0;
constexpr int kEventsAtOnce = 256;
constexpr std::size_t kReadBytes = std::size_t{64} * 1024;
/// After a refusal the rest of the request is read and dropped, so that the client hears the answer, up to this.
constexpr std::size_t kMaxDrainedBytes = std::size_t{1024} * 1024;
/// After an answer that closes its connection, what the client still sends is read and dropped for this long at most,
/// so that closing does not reset the connection, which could erase the answer before the client has read it.
constexpr std::chrono::milliseconds kLinger = std::chrono::seconds(2);
/// Closed connections that freed this much are followed by handing free memory back to the system.
constexpr std::size_t kTrimAfterFreedBytes = std::size_t{64} * 1024 * 1024;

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
    case kStatusUnavailable:
      return "Service Unavailable";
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

/// The address that the trusted proxy names: the last entry of X-Forwarded-For, which it added itself.
std::string ForwardedClient(std::string_view forwarded) {
  forwarded.remove_prefix(forwarded.rfind(',') + 1);
  forwarded.remove_prefix(std::min(forwarded.find_first_not_of(' '), forwarded.size()));
  return CanonicalAddress(std::string(forwarded));
}

}  // namespace

Descriptor::~Descriptor() {
  if (fd_ >= 0) close(fd_);
}

void Wake(const Descriptor& event) {
  const std::uint64_t one = 1;
  [[maybe_unused]] const ssize_t written = write(event.get(), &one, sizeof one);
}

ConnectionLoop::ConnectionLoop(HttpEdge& edge, HttpLanes& lanes)
    : edge_(edge),
      lanes_(lanes),
      epoll_(epoll_create1(EPOLL_CLOEXEC)),
      wake_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      next_id_(kWakeKey + 1),
      scratch_(kReadBytes) {
  if (epoll_.get() < 0 || wake_.get() < 0) throw std::runtime_error("cannot watch connections");
  Watch(wake_.get(), kWakeKey, EPOLLIN, EPOLL_CTL_ADD);
  thread_ = std::thread([this] { Run(); });
}

ConnectionLoop::~ConnectionLoop() { Stop(); }

void ConnectionLoop::Stop() {
  stopping_ = true;
  Wake(wake_);
  if (thread_.joinable()) thread_.join();
}

void ConnectionLoop::Admit(Arrival arrival) {
  HandOver([&] { arrivals_.push_back(std::move(arrival)); });
}

void ConnectionLoop::Deliver(ConnectionId id, WireAnswer answer) {
  HandOver([&] { answers_.emplace_back(id, std::move(answer)); });
}

template <class Add>
void ConnectionLoop::HandOver(const Add& add) {
  bool first = false;
  {
    const std::scoped_lock lock(handovers_mutex_);
    first = arrivals_.empty() && answers_.empty();
    add();
  }
  // Behind another handover, the wake-up of the first is still to be taken, and the loop takes both.
  if (first) Wake(wake_);
}

void ConnectionLoop::Run() {
  std::vector<epoll_event> events(kEventsAtOnce);
  while (!stopping_) {
    const int count = epoll_wait(epoll_.get(), events.data(), kEventsAtOnce, MillisecondsToFirstDeadline());
    for (int index = 0; index < count; ++index) OnEvent(events[index].data.u64, events[index].events);
    ExpireDeadlines();
    TrimMemoryIfFreed();
  }
}

void ConnectionLoop::Watch(int fd, ConnectionId key, std::uint32_t events, int operation) const {
  epoll_event event{.events = events, .data = {.u64 = key}};
  epoll_ctl(epoll_.get(), operation, fd, &event);
}

void ConnectionLoop::WaitFor(Connection& connection, std::uint32_t events, ConnectionId id) const {
  if (connection.watched == events) return;
  Watch(connection.socket.get(), id, events);
  connection.watched = events;
}

int ConnectionLoop::MillisecondsToFirstDeadline() const {
  if (deadlines_.empty()) return -1;
  const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadlines_.begin()->first - Clock::now());
  return static_cast<int>(std::clamp<std::int64_t>(wait.count(), 0, std::numeric_limits<int>::max()));
}

void ConnectionLoop::OnEvent(ConnectionId key, std::uint32_t events) {
  if (key == kWakeKey) return TakeHandovers();
  const auto found = connections_.find(key);
  if (found == connections_.end()) return;
  Connection& connection = found->second;
  // The client is gone, or cannot hear any answer; a job of its own still queued is dropped.
  if (events & (EPOLLERR | EPOLLHUP)) return Close(key);
  if (connection.phase == Connection::Phase::kWriting) return Write(key, connection);
  if (connection.phase == Connection::Phase::kDraining) return Drain(key, connection);
  // What the client sends before its answer waits in the socket until then.
  if (connection.phase == Connection::Phase::kHandling) return WaitFor(connection, 0, key);
  Read(key, connection);
}

void ConnectionLoop::TakeHandovers() {
  std::uint64_t count = 0;
  // Before the handovers are taken: one that comes after them wakes the loop again.
  [[maybe_unused]] const ssize_t size = read(wake_.get(), &count, sizeof count);
  std::vector<Arrival> arrivals;
  std::vector<std::pair<ConnectionId, WireAnswer>> answers;
  {
    const std::scoped_lock lock(handovers_mutex_);
    arrivals.swap(arrivals_);
    answers.swap(answers_);
  }
  for (Arrival& arrival : arrivals) Take(std::move(arrival));
  for (auto& [id, answer] : answers) {
    const auto found = connections_.find(id);
    if (found == connections_.end()) continue;
    Connection& connection = found->second;
    connection.close_after_answer = !connection.head->keep_alive;
    connection.answer = HttpAnswer(answer, connection.close_after_answer);
    connection.phase = Connection::Phase::kWriting;
    SetDeadline(id, connection, Clock::now() + edge_.limits.request_deadline);
    Write(id, connection);
  }
}

void ConnectionLoop::Take(Arrival arrival) {
  const int yes = 1;
  setsockopt(arrival.socket.get(), IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
  const ConnectionId id = next_id_++;
  Watch(arrival.socket.get(), id, EPOLLIN, EPOLL_CTL_ADD);
  Connection& connection = connections_[id];
  connection.socket = std::move(arrival.socket);
  connection.counts_connection = !arrival.owner.empty();
  connection.owner = std::move(arrival.owner);
  connection.client = connection.counts_connection ? arrival.peer : "";
  connection.peer = std::move(arrival.peer);
  SetDeadline(id, connection, Clock::now() + edge_.limits.idle_time);
}

void ConnectionLoop::Read(ConnectionId id, Connection& connection) {
  const std::size_t wanted = connection.head ? connection.head_size + connection.head->content_length : 0;
  const std::size_t room = std::min(kReadBytes, wanted + kMaxHeadBytes + 1 - connection.received.size());
  if (room == 0) return Advance(id, connection);
  const ssize_t size = recv(connection.socket.get(), scratch_.data(), room, 0);
  if (size < 0 && (errno == EAGAIN || errno == EINTR)) return;
  if (size <= 0) return Close(id);
  if (connection.phase == Connection::Phase::kWaiting) {
    connection.phase = Connection::Phase::kReading;
    SetDeadline(id, connection, Clock::now() + edge_.limits.request_deadline);  // from the first byte, whatever follows
  }
  connection.received.append(scratch_.data(), size);
  if (Charge(id, connection)) Advance(id, connection);
}

void ConnectionLoop::Drain(ConnectionId id, Connection& connection) {
  const ssize_t size = recv(connection.socket.get(), scratch_.data(), scratch_.size(), 0);
  if (size < 0 && (errno == EAGAIN || errno == EINTR)) return;
  connection.drained += std::max<ssize_t>(size, 0);
  if (size <= 0 || connection.drained > kMaxDrainedBytes) Close(id);
}

void ConnectionLoop::Advance(ConnectionId id, Connection& connection) {
  if (!connection.head && !TakeHead(id, connection)) return;
  if (connection.received.size() >= connection.head_size + connection.head->content_length) Dispatch(id, connection);
}

/// False while the head is incomplete, and once it is refused.
bool ConnectionLoop::TakeHead(ConnectionId id, Connection& connection) {
  const HeadReading reading = ReadHead(connection.received, connection.scanned, kMaxBodyBytes);
  connection.scanned = connection.received.size();
  if (reading.outcome == HeadReading::Outcome::kIncomplete) return false;
  if (reading.outcome == HeadReading::Outcome::kRefused) {
    Refuse(id, connection, reading.status, reading.reason);
    return false;
  }
  connection.head = reading.head;
  connection.head_size = reading.size;
  if (!Claim(id, connection)) return false;
  constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
  if (connection.head->expects_continue && connection.received.size() == reading.size &&
      connection.head->content_length > 0) {
    [[maybe_unused]] const ssize_t sent =
        send(connection.socket.get(), kContinue.data(), kContinue.size(), MSG_NOSIGNAL);
  }
  return true;
}

/// Counts the request against its client, whom the proxy names if it came through the proxy; false, and refused, if
/// that client has its fill.
bool ConnectionLoop::Claim(ConnectionId id, Connection& connection) {
  if (connection.peer == edge_.trusted_proxy) {
    const std::string forwarded = ForwardedClient(connection.head->forwarded_for);
    connection.client = forwarded.empty() ? connection.peer : forwarded;
    connection.owner = CountedAddress(connection.client);
  }
  connection.claim = RequestClaim::Start(edge_.ledger, connection.owner);
  if (!connection.claim) {
    Refuse(id, connection, kStatusTooManyRequests, "too many requests from this address");
    return false;
  }
  return Charge(id, connection);
}

void ConnectionLoop::Dispatch(ConnectionId id, Connection& connection) {
  const RequestHead& head = *connection.head;
  auto job = std::make_unique<HttpJob>();
  job->request = {head.path, head.token, connection.received.substr(connection.head_size, head.content_length),
                  connection.client};
  // The body's bytes stay counted against the client until the job ends.
  connection.claim->Keep(head.content_length);
  connection.held -= head.content_length;
  job->claim = std::move(connection.claim);
  job->client = connection.listening;
  job->answer = [this, id](WireAnswer answer) { Deliver(id, std::move(answer)); };
  // A fresh string, so that the room that the body took is freed.
  connection.received = connection.received.substr(connection.head_size + head.content_length);
  connection.scanned = 0;
  Charge(id, connection);
  connection.phase = Connection::Phase::kHandling;
  SetDeadline(id, connection, std::nullopt);  // the handler's time is not the client's
  // Still watched for reading: a client seldom sends more before its answer, and then `OnEvent` stops the watch, so
  // that most requests change it neither here nor after their answers.
  lanes_.Run(std::move(job));
}

void ConnectionLoop::Write(ConnectionId id, Connection& connection) {
  const std::string_view rest = std::string_view(connection.answer).substr(connection.sent);
  const ssize_t size = send(connection.socket.get(), rest.data(), rest.size(), MSG_NOSIGNAL);
  if (size < 0 && (errno == EAGAIN || errno == EINTR)) return WaitFor(connection, EPOLLOUT, id);
  if (size < 0) return Close(id);
  connection.sent += size;
  if (connection.sent < connection.answer.size()) return WaitFor(connection, EPOLLOUT, id);
  if (!connection.head) return StartDraining(id, connection, edge_.limits.request_deadline);  // a refusal
  if (connection.close_after_answer) return StartDraining(id, connection, kLinger);
  AwaitNextRequest(id, connection);
}

void ConnectionLoop::Refuse(ConnectionId id, Connection& connection, int status, std::string_view reason) {
  connection.head.reset();
  connection.claim.reset();
  connection.answer = HttpAnswer(ErrorAnswer(status, reason), true);
  connection.sent = 0;
  connection.phase = Connection::Phase::kWriting;
  SetDeadline(id, connection, Clock::now() + edge_.limits.request_deadline);
  Write(id, connection);
}

/// Reads and drops what the client still sends, for a while, so that closing does not reset the connection before
/// the answer is read.
void ConnectionLoop::StartDraining(ConnectionId id, Connection& connection, std::chrono::milliseconds how_long) {
  shutdown(connection.socket.get(), SHUT_WR);
  connection.received = std::string();
  connection.answer = std::string();
  Charge(id, connection);
  if (!connection.counts_connection) Release(connection);  // a connection's own slot is kept until it closes
  connection.phase = Connection::Phase::kDraining;
  SetDeadline(id, connection, Clock::now() + how_long);
  WaitFor(connection, EPOLLIN, id);
}

void ConnectionLoop::AwaitNextRequest(ConnectionId id, Connection& connection) {
  connection.answer = std::string();
  connection.sent = 0;
  connection.head.reset();
  if (!connection.counts_connection) Release(connection);
  connection.phase = Connection::Phase::kWaiting;
  SetDeadline(id, connection, Clock::now() + edge_.limits.idle_time);
  WaitFor(connection, EPOLLIN, id);
  if (connection.received.empty()) return;
  connection.phase = Connection::Phase::kReading;  // the next request came along with the last
  SetDeadline(id, connection, Clock::now() + edge_.limits.request_deadline);
  Advance(id, connection);
}

/// Counts what the connection holds against its owner; false, and refused, if that is beyond the owner's share or
/// beyond what the server holds for everyone.
bool ConnectionLoop::Charge(ConnectionId id, Connection& connection) {
  if (connection.owner.empty()) return true;
  const std::size_t holding = connection.received.size();
  const auto change = static_cast<std::ptrdiff_t>(holding - connection.held);
  switch (edge_.ledger.Hold(connection.owner, change)) {
    case AddressLedger::Holding::kAllowed:
      connection.held = holding;
      return true;
    case AddressLedger::Holding::kAddressFull:
      Refuse(id, connection, kStatusTooManyRequests, "this address holds too much");
      return false;
    case AddressLedger::Holding::kServerFull:
      Refuse(id, connection, kStatusUnavailable, "the server holds too much; try again soon");
      return false;
  }
  return false;
}

void ConnectionLoop::Release(Connection& connection) {
  if (connection.owner.empty()) return;
  edge_.ledger.Hold(connection.owner, -static_cast<std::ptrdiff_t>(connection.held));
  if (connection.counts_connection) edge_.ledger.Close(connection.owner);
  connection.held = 0;
  connection.owner.clear();
  connection.client.clear();
}

void ConnectionLoop::SetDeadline(ConnectionId id, Connection& connection, std::optional<Clock::time_point> when) {
  if (connection.deadline) deadlines_.erase({*connection.deadline, id});
  connection.deadline = when;
  if (when) deadlines_.emplace(*when, id);
}

void ConnectionLoop::ExpireDeadlines() {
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

void ConnectionLoop::Close(ConnectionId id) {
  Connection& connection = connections_.at(id);
  SetDeadline(id, connection, std::nullopt);
  freed_bytes_ += connection.received.capacity() + connection.answer.capacity();
  connection.claim.reset();
  Release(connection);
  connections_.erase(id);
  --edge_.open_connections;
}

/// The allocator keeps what closed connections freed for later; after a crowd has gone, that could be a great deal.
void ConnectionLoop::TrimMemoryIfFreed() {
  if (freed_bytes_ < kTrimAfterFreedBytes) return;
  freed_bytes_ = 0;
  malloc_trim(0);
}

}  // namespace talvocar::backend
