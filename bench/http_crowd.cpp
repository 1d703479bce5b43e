// http-crowd: what a crowd of misbehaving connections from one address does to the other clients of a server.
//
//   http-crowd trickle PORT SERVER_PID [CONNECTIONS]
//     From 127.0.0.2, two players that each ask every 10 ms, one over a kept connection and one over a new connection
//     each time: alone for 5 s, and then for 30 s while CONNECTIONS (10,000) from 127.0.0.1 each send a byte every
//     2 s of a request that never ends, and connect again at their next byte whenever they are closed.
//   http-crowd uploads PORT SERVER_PID [CONNECTIONS]
//     CONNECTIONS (4,000) uploads of nearly 256 KiB each, spread over 127.0.0.1 to 127.0.0.32, held unfinished and then
//     closed; the server's resident memory before, while and after.
//   http-crowd abandon PORT SERVER_PID [THREADS]
//     From 127.0.0.1, THREADS (16) that each upload a recorded game of 20 KB over a new connection, and reset it 3 ms
//     later, for 5 s; beside them, a player on 127.0.0.2 who asks every 10 ms over a kept connection. His waits, the
//     uploads, and the server's resident memory before and at its most.
//
// Only loopback addresses are used. Every figure goes to the standard output.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kAlone = 5s;
constexpr auto kAbandoning = 5s;
constexpr auto kBeforeReset = 3ms;
constexpr std::size_t kAbandonedGameBytes = 20 * 1024;
constexpr auto kWithCrowd = 30s;
constexpr auto kBetweenRequests = 10ms;
constexpr auto kTrickle = 2s;
constexpr auto kCrowdStep = 10ms;
constexpr int kUploadAddresses = 32;
constexpr std::size_t kUploadBytes = 256 * 1024;
constexpr const char* kSignIn = R"({"appId":"app","secretKey":"key","anonymousId":"crowd-measure","profileId":""})";
/// The start of a request that never ends: one byte of it goes at a time, and then a header without end.
constexpr std::string_view kEndless = "POST /v1/sign-in HTTP/1.1\r\nHost: crowd\r\nX-Crowd: ";

/// A connection from `from` to the server on loopback; -1 if it cannot be had.
int Connect(int port, const std::string& from, bool blocking) {
  const int socket = ::socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
  sockaddr_in local{.sin_family = AF_INET};
  inet_pton(AF_INET, from.c_str(), &local.sin_addr);
  sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
  inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
  const int yes = 1;
  setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);  // the port is chosen on connecting
  if (bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
      (connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS)) {
    close(socket);
    return -1;
  }
  return socket;
}

std::string Post(const std::string& path, const std::string& body, const std::string& token = "") {
  const std::string authorization = token.empty() ? "" : "Authorization: Bearer " + token + "\r\n";
  return "POST " + path + " HTTP/1.1\r\nHost: crowd\r\n" + authorization +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

/// A client on 127.0.0.2 that keeps its connection, as the application does, or opens one for each request.
class Player {
 public:
  Player(int port, bool keeps_connection) : port_(port), keeps_connection_(keeps_connection) {}
  Player(const Player&) = delete;
  ~Player() { Disconnect(); }

  /// Sends the request and returns the whole answer, or "" if none came.
  std::string Exchange(const std::string& request) {
    if (socket_ < 0) socket_ = Connect(port_, "127.0.0.2", true);
    if (socket_ < 0) return "";
    send(socket_, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char piece[4096];
    for (;;) {
      const std::size_t head_end = answer.find("\r\n\r\n");
      const std::size_t length_at = answer.find("Content-Length: ");
      if (head_end != std::string::npos && length_at != std::string::npos &&
          answer.size() >= head_end + 4 + std::stoul(answer.substr(length_at + 16))) {
        break;
      }
      const ssize_t size = recv(socket_, piece, sizeof piece, 0);
      if (size <= 0) {
        answer.clear();
        break;
      }
      answer.append(piece, size);
    }
    if (!keeps_connection_ || answer.empty()) Disconnect();
    return answer;
  }

 private:
  void Disconnect() {
    if (socket_ >= 0) close(socket_);
    socket_ = -1;
  }

  int port_;
  bool keeps_connection_;
  int socket_ = -1;
};

long ResidentKilobytes(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
  }
  return -1;
}

/// The processor time that the process has taken so far, in seconds.
double ProcessorSeconds(int pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  for (int index = 1; index <= 13 && stat >> field; ++index) {
  }
  long user = 0;
  long system = 0;
  stat >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Latencies {
  std::vector<double> milliseconds;
  int failed = 0;

  void Print(const char* what) {
    std::ranges::sort(milliseconds);
    const auto at = [&](double share) {
      return milliseconds.empty() ? 0.0 : milliseconds[static_cast<std::size_t>(share * (milliseconds.size() - 1))];
    };
    std::printf("%-36s %6zu answers, %d failed; median %.2f ms, 99th percentile %.2f ms, slowest %.2f ms\n", what,
                milliseconds.size(), failed, at(0.5), at(0.99), at(1.0));
  }
};

/// Asks for the day's seed again and again, as a player would between hands.
Latencies Measure(int port, bool keeps_connection, const std::string& token, Clock::duration how_long) {
  Latencies latencies;
  Player player(port, keeps_connection);
  const std::string request = Post("/v1/scripts/GETSEED", "{}", token);
  for (const auto end = Clock::now() + how_long; Clock::now() < end;) {
    const auto start = Clock::now();
    const std::string answer = player.Exchange(request);
    if (answer.starts_with("HTTP/1.1 200")) {
      latencies.milliseconds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    } else {
      ++latencies.failed;
    }
    std::this_thread::sleep_until(start + kBetweenRequests);
  }
  return latencies;
}

/// Both kinds of player at once, for that long.
void MeasureBoth(int port, const std::string& token, Clock::duration how_long, const char* what) {
  Latencies fresh;
  std::thread opening([&] { fresh = Measure(port, false, token, how_long); });
  Latencies kept = Measure(port, true, token, how_long);
  opening.join();
  kept.Print((std::string(what) + ", kept connection").c_str());
  fresh.Print((std::string(what) + ", new connections").c_str());
}

/// Connections from 127.0.0.1 that send a byte every two seconds, and open again whenever the server closes them.
class Crowd {
 public:
  Crowd(int port, int size) : port_(port), slots_(size) {
    const auto start = Clock::now();
    for (std::size_t index = 0; index < slots_.size(); ++index) slots_[index].due = start + kTrickle * index / size;
  }

  void Run(const std::atomic<bool>& stop) {
    std::vector<epoll_event> events(1024);
    while (!stop) {
      const int count = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), 10);
      for (int index = 0; index < count; ++index) Hear(slots_[events[index].data.u32]);
      Tick();
    }
  }

  void Print() const {
    int open = 0;
    for (const Slot& slot : slots_) open += slot.socket >= 0;
    std::printf("crowd: %d open at the end; %ld connections made, %ld bytes trickled, %ld cut off, %ld refused\n", open,
                connections_, bytes_, cut_off_, refused_);
  }

 private:
  struct Slot {
    int socket = -1;
    std::size_t sent = 0;
    Clock::time_point due;
  };

  void Tick() {
    const auto now = Clock::now();
    for (std::size_t index = 0; index < slots_.size(); ++index) {
      Slot& slot = slots_[index];
      if (slot.due > now) continue;
      slot.due = now + kTrickle;
      if (slot.socket < 0) {
        Open(slot, static_cast<std::uint32_t>(index));
      } else {
        const char byte = slot.sent < kEndless.size() ? kEndless[slot.sent] : 'a';
        if (send(slot.socket, &byte, 1, MSG_NOSIGNAL) == 1) ++slot.sent, ++bytes_;
      }
    }
  }

  void Open(Slot& slot, std::uint32_t index) {
    slot.socket = Connect(port_, "127.0.0.1", false);
    slot.sent = 0;
    if (slot.socket < 0) return;
    ++connections_;
    epoll_event event{.events = EPOLLIN | EPOLLRDHUP, .data = {.u32 = index}};
    epoll_ctl(epoll_, EPOLL_CTL_ADD, slot.socket, &event);
  }

  void Hear(Slot& slot) {
    char answer[512];
    const ssize_t size = recv(slot.socket, answer, sizeof answer, 0);
    if (size > 0 && std::string_view(answer, size).starts_with("HTTP/1.1 408")) ++cut_off_;
    if (size < 0 && errno == ECONNRESET) ++refused_;  // turned away at once
    close(slot.socket);
    slot.socket = -1;
  }

  int port_;
  int epoll_ = epoll_create1(0);
  std::vector<Slot> slots_;
  long connections_ = 0;
  long bytes_ = 0;
  long cut_off_ = 0;
  long refused_ = 0;
};

std::string SignIn(int port) {
  const std::string signed_in = Player(port, false).Exchange(Post("/v1/sign-in", kSignIn));
  const std::size_t token_at = signed_in.find("\"token\":\"");
  if (token_at == std::string::npos) {
    std::cerr << "http-crowd: the server did not sign in\n";
    std::exit(EXIT_FAILURE);
  }
  return signed_in.substr(token_at + 9, signed_in.find('"', token_at + 9) - token_at - 9);
}

void Trickle(int port, int pid, int size) {
  const std::string token = SignIn(port);
  Measure(port, true, token, 1s);  // warming up
  MeasureBoth(port, token, kAlone, "alone");
  std::atomic<bool> stop = false;
  Crowd crowd(port, size);
  const double busy_before = ProcessorSeconds(pid);
  std::thread crowding([&] { crowd.Run(stop); });
  MeasureBoth(port, token, kWithCrowd, "beside the crowd");
  std::printf("server resident: %ld KiB; busy %.0f %% of a core\n", ResidentKilobytes(pid),
              100 * (ProcessorSeconds(pid) - busy_before) / std::chrono::duration<double>(kWithCrowd).count());
  stop = true;
  crowding.join();
  crowd.Print();
}

void Uploads(int port, int pid, int size) {
  std::printf("server resident before: %ld KiB\n", ResidentKilobytes(pid));
  const std::string head =
      "POST /v1/sign-in HTTP/1.1\r\nHost: crowd\r\nContent-Length: " + std::to_string(kUploadBytes) + "\r\n\r\n" +
      std::string(kUploadBytes - 1, ' ');
  std::vector<int> sockets;
  for (int index = 0; index < size; ++index) {
    const int socket = Connect(port, "127.0.0." + std::to_string(1 + index % kUploadAddresses), true);
    if (socket >= 0 && send(socket, head.data(), head.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(head.size())) {
      sockets.push_back(socket);
    }
  }
  std::this_thread::sleep_for(1s);  // for the server to read what was sent
  std::printf("%zu uploads held; server resident: %ld KiB\n", sockets.size(), ResidentKilobytes(pid));
  for (const int socket : sockets) close(socket);
  std::this_thread::sleep_for(2s);
  std::printf("all closed; server resident: %ld KiB\n", ResidentKilobytes(pid));
}

/// Uploads that are given up 3 ms after they were sent, with a reset, until `stop`; returns how many were sent.
long Abandon(int port, const std::string& upload, const std::atomic<bool>& stop) {
  long sent = 0;
  while (!stop) {
    const int socket = Connect(port, "127.0.0.1", true);
    if (socket < 0) continue;
    if (send(socket, upload.data(), upload.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(upload.size())) ++sent;
    std::this_thread::sleep_for(kBeforeReset);
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    close(socket);
  }
  return sent;
}

void AbandonedUploads(int port, int pid, int threads) {
  const std::string token = SignIn(port);
  Player(port, true)
      .Exchange(
          Post("/v1/scripts/USERCREATENEW", R"({"CODE":"AB12C","NAME":"FLOOD","LEVEL":{"LV_1":0,"XP_1":0}})", token));
  std::string rows;
  while (rows.size() < kAbandonedGameBytes) rows += "[2,1,3.25]";
  const std::string upload = Post("/v1/scripts/SAVEPARTIE",
                                  R"({"CODEPARTIE":"11AB12C1","GAMECODE":"11","DATE":"1","NBMAINS":"1","SCORE":9,)"
                                  R"("SEED":1000,"DATA":")" +
                                      rows + "\"}",
                                  token);
  Measure(port, true, token, 1s);  // warming up
  const long before = ResidentKilobytes(pid);
  std::atomic<bool> stop = false;
  std::atomic<long> sent = 0;
  std::vector<std::thread> flood;
  for (int thread = 0; thread < threads; ++thread) {
    flood.emplace_back([&] { sent += Abandon(port, upload, stop); });
  }
  long most = before;
  std::thread watching([&] {
    while (!stop) {
      most = std::max(most, ResidentKilobytes(pid));
      std::this_thread::sleep_for(100ms);
    }
  });
  Measure(port, true, token, kAbandoning).Print("beside the abandoned uploads");
  stop = true;
  for (std::thread& thread : flood) thread.join();
  watching.join();
  std::printf("%ld uploads sent and abandoned; server resident %ld KiB before, %ld KiB at most (%+ld KiB)\n",
              sent.load(), before, most, most - before);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "Usage: http-crowd trickle|uploads|abandon PORT SERVER_PID [CONNECTIONS]\n";
    return EXIT_FAILURE;
  }
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  const std::string mode = argv[1];
  const int port = std::atoi(argv[2]);
  const int pid = std::atoi(argv[3]);
  if (mode == "trickle") Trickle(port, pid, argc > 4 ? std::atoi(argv[4]) : 10'000);
  if (mode == "uploads") Uploads(port, pid, argc > 4 ? std::atoi(argv[4]) : 4'000);
  if (mode == "abandon") AbandonedUploads(port, pid, argc > 4 ? std::atoi(argv[4]) : 16);
  return EXIT_SUCCESS;
}
