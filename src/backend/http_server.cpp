#include "backend/http_server.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <poll.h>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <thread>
#include <vector>

#include "backend/http_connections.h"
#include "backend/request.h"
#include "backend/sign_up_limit.h"
#include "platform/json_text.h"

namespace talvocar::backend {
namespace {

constexpr int kBacklog = 4096;
/// How long accepting pauses when no file descriptor is left, for some to close.
constexpr int kFullPauseMilliseconds = 10;
/// Left to the database, its journal and the server's own descriptors.
constexpr rlim_t kSpareFiles = 64;
constexpr rlim_t kMostConnections = 1 << 20;
constexpr int kMostReadWorkers = 16;
constexpr int kWriteWorkers = 2;
constexpr int kCoresForEachConnectionThread = 4;
constexpr int kMostConnectionThreads = 4;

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

int OrDefault(int wanted, int fallback) { return wanted > 0 ? wanted : fallback; }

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

int UsableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (sched_getaffinity(0, sizeof cores, &cores) != 0) return static_cast<int>(std::thread::hardware_concurrency());
  return CPU_COUNT(&cores);
}

/// One thread accepts connections and turns away those beyond the limits, so that a flood of them slows nobody who is
/// connected; it hands the others in turn to the loops that serve them.
class HttpServer::Acceptor {
 public:
  Acceptor(const std::string& address, HttpHandlers handlers, HttpLimits limits);
  ~Acceptor();
  Acceptor(const Acceptor&) = delete;
  Acceptor& operator=(const Acceptor&) = delete;

  int port() const;

 private:
  void AcceptUntilStopped();
  void AcceptWaiting();
  void Screen(Descriptor socket, std::string peer);

  HttpEdge edge_;
  std::size_t most_connections_;
  Descriptor listener_;
  Descriptor stop_accepting_;
  std::atomic<bool> stopping_ = false;
  std::vector<std::unique_ptr<ConnectionLoop>> loops_;
  std::size_t next_loop_ = 0;
  HttpLanes lanes_;  // after the loops, so that it is gone, and no job is left, before they go
  std::thread thread_;
};

HttpServer::Acceptor::Acceptor(const std::string& address, HttpHandlers handlers, HttpLimits limits)
    : edge_(std::move(limits)),
      most_connections_(MostConnections()),
      listener_(Listen(address)),
      stop_accepting_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      lanes_(std::move(handlers), OrDefault(edge_.limits.read_workers, std::clamp(UsableCores(), 2, kMostReadWorkers)),
             OrDefault(edge_.limits.write_workers, kWriteWorkers)) {
  if (!edge_.limits.trusted_proxy.empty() && edge_.trusted_proxy.empty()) {
    throw std::runtime_error(edge_.limits.trusted_proxy + " is not an IP address");
  }
  if (stop_accepting_.get() < 0) throw std::runtime_error("cannot watch connections");
  const int loops = OrDefault(edge_.limits.connection_threads,
                              std::clamp(UsableCores() / kCoresForEachConnectionThread, 1, kMostConnectionThreads));
  for (int loop = 0; loop < loops; ++loop) loops_.push_back(std::make_unique<ConnectionLoop>(edge_, lanes_));
  thread_ = std::thread([this] { AcceptUntilStopped(); });
}

HttpServer::Acceptor::~Acceptor() {
  stopping_ = true;
  Wake(stop_accepting_);
  thread_.join();
  // The loops stop before the lanes go, so that none hands them a job; the jobs under way still answer to them.
  for (const auto& loop : loops_) loop->Stop();
}

int HttpServer::Acceptor::port() const {
  sockaddr_storage local{};
  socklen_t size = sizeof local;
  getsockname(listener_.get(), reinterpret_cast<sockaddr*>(&local), &size);
  return ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(local).sin6_port
                                           : reinterpret_cast<const sockaddr_in&>(local).sin_port);
}

void HttpServer::Acceptor::AcceptUntilStopped() {
  pollfd watched[] = {{.fd = listener_.get(), .events = POLLIN}, {.fd = stop_accepting_.get(), .events = POLLIN}};
  while (!stopping_) {
    poll(watched, 2, -1);
    if (watched[0].revents & POLLIN) AcceptWaiting();
  }
}

void HttpServer::Acceptor::AcceptWaiting() {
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

void HttpServer::Acceptor::Screen(Descriptor socket, std::string peer) {
  // Every client behind the proxy comes through it; they are counted by their own addresses, request by request.
  std::string owner = peer == edge_.trusted_proxy ? "" : CountedAddress(peer);
  if (edge_.open_connections >= most_connections_ || (!owner.empty() && !edge_.ledger.Open(owner))) {
    return Reset(socket);
  }
  ++edge_.open_connections;
  loops_[next_loop_++ % loops_.size()]->Admit({std::move(socket), std::move(peer), std::move(owner)});
}

HttpServer::HttpServer(const std::string& address, HttpHandlers handlers, HttpLimits limits)
    : acceptor_(std::make_unique<Acceptor>(address, std::move(handlers), std::move(limits))) {}

HttpServer::~HttpServer() = default;

int HttpServer::port() const { return acceptor_->port(); }

}  // namespace talvocar::backend
