// The HTTP layer through real sockets on loopback.

#include "backend/http_server.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <sched.h>

#include <condition_variable>
#include <future>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "backend/backend.h"

namespace talvocar::backend {
namespace {

using namespace std::chrono_literals;

// The app id and the key match the BackendKeys of the fixture, so this body signs in with 200.
constexpr std::string_view kSignIn = R"({"appId":"app","secretKey":"key","anonymousId":"a","profileId":""})";

// Each line in `headers` must bring its own CRLF. Host and the right Content-Length are always
// added, so a Host passed in `headers` makes a second one.
std::string Post(std::string_view path, std::string_view body, std::string_view headers = "") {
  return "POST " + std::string(path) + " HTTP/1.1\r\nHost: test\r\n" + std::string(headers) +
         "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

/// One client connection, from a loopback address of its choosing.
class Client {
 public:
  explicit Client(int port, const char* from = "127.0.0.1") {
    sockaddr_in local{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &local.sin_addr);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(port)};
    inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
    EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&local), sizeof local), 0);
    EXPECT_EQ(connect(socket_, reinterpret_cast<sockaddr*>(&server), sizeof server), 0);
  }
  Client(const Client&) = delete;
  ~Client() {
    if (socket_ >= 0) close(socket_);
  }

  /// Sends what it can of `bytes`, `piece` bytes a call, and stops early once an answer is there to read. Returns the
  /// bytes sent.
  std::size_t Send(std::string_view bytes, std::size_t piece = 64 * 1024) const {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      // Waiting for both directions lets a refusal sent in the middle of a request end the loop. A
      // connection closed by the server also ends it.
      pollfd ready{.fd = socket_, .events = POLLIN | POLLOUT};
      poll(&ready, 1, -1);
      if (ready.revents & (POLLIN | POLLERR | POLLHUP)) break;
      // Without MSG_NOSIGNAL, sending to a connection that the server has closed would kill the
      // test process with SIGPIPE.
      const ssize_t size = send(socket_, bytes.data() + sent, std::min(piece, bytes.size() - sent), MSG_NOSIGNAL);
      if (size <= 0) break;
      sent += size;
    }
    return sent;
  }

  /// Sends all of `bytes`, whatever the server does meanwhile.
  void SendAll(std::string_view bytes) const {
    for (std::size_t sent = 0; sent < bytes.size();) {
      const ssize_t size = send(socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (size <= 0) return;
      sent += size;
    }
  }

  /// The next answer: its status and its body as JSON, or status 0 if the connection closed first.
  std::pair<int, Json> Answer() {
    // Bytes gather in received_ until a head and its whole body are there. Whatever follows stays
    // for the next call, so answers that arrive together are still returned one at a time. An
    // answer without Content-Length, such as 100 Continue, counts as having no body.
    for (;;) {
      const std::size_t head_end = received_.find("\r\n\r\n");
      if (head_end != std::string::npos) {
        constexpr std::string_view kLength = "Content-Length: ";
        const std::size_t length_at = received_.substr(0, head_end).find(kLength);
        const std::size_t body_size =
            length_at == std::string::npos ? 0 : std::stoul(received_.substr(length_at + kLength.size()));
        if (received_.size() >= head_end + 4 + body_size) {
          // The status follows the nine characters of "HTTP/1.1 ".
          const int status = std::stoi(received_.substr(9, 3));
          const Json body = body_size ? Json::parse(received_.substr(head_end + 4, body_size)) : Json();
          received_.erase(0, head_end + 4 + body_size);
          return {status, body};
        }
      }
      if (!Receive()) return {0, nullptr};
    }
  }

  /// Waits for the server to close the connection; false if bytes came instead.
  bool Closed() { return !Receive() && received_.empty(); }

  /// Sends the end of the client's bytes, and waits for the server to close in turn: true if it did so without a
  /// reset.
  bool EndsWithoutReset() {
    // Only the sending side is shut, so the server's remaining bytes can still be read and
    // dropped. At the end recv gives 0 for an orderly close and -1 for a reset.
    shutdown(socket_, SHUT_WR);
    char piece[4096];
    ssize_t size = 0;
    while ((size = recv(socket_, piece, sizeof piece, 0)) > 0) {
    }
    return size == 0;
  }

  /// Goes at once, with a reset, whatever the server still has to say.
  void Reset() {
    // A linger time of zero makes close() send a reset instead of the usual end of stream. The
    // descriptor is then set to -1 so that the destructor does not close it again.
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket_, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    close(socket_);
    socket_ = -1;
  }

 private:
  // Returns false both when the server closed and when recv failed, so Closed() accepts a reset as
  // well. EndsWithoutReset() calls recv itself to tell the two apart.
  bool Receive() {
    char piece[4096];
    const ssize_t size = recv(socket_, piece, sizeof piece, 0);
    if (size > 0) received_.append(piece, size);
    return size > 0;
  }

  int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  std::string received_;
};

// The status is compared first, so the {0, null} of a closed connection fails before its body is
// looked into. The body has to repeat the status and give a reason that is not empty.
MATCHER_P(IsRefusal, status, "") {
  return arg.first == status && arg.second["status"] == status && arg.second["reason"].is_string() &&
         arg.second["reason"] != "";
}

/// Holds the requests that pass it until it opens: those to /v1/held.
class Gate {
 public:
  void Pass() {
    std::unique_lock lock(mutex_);
    // Counts arrivals and never goes down, so AwaitWaiting(2) means that two requests have come in
    // all, not that two are waiting now.
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }

  void AwaitWaiting(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return waiting_ >= count; });
  }

  void Open() {
    const std::scoped_lock lock(mutex_);
    // The gate never shuts again; requests that come later pass straight through.
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int waiting_ = 0;
  bool open_ = false;
};

struct HttpServerTest : testing::Test {
  ~HttpServerTest() override {
    // The gate opens first, because a handler still held in it would keep its server thread from
    // finishing. The server then goes while everything its handlers use still exists.
    gate.Open();
    server.reset();
  }

  void Start(HttpLimits limits = {}) {
    // Port 0 lets the system choose a free port, which port() then tells the clients.
    server.emplace("127.0.0.1:0", HttpHandlers{.read = [this](const WireRequest& request) -> std::optional<WireAnswer> {
                     return Handle(request);
                   }},
                   limits);
  }

  // Runs on the server's threads. The hook and the gate come before the lock, so a held request
  // does not block the others. The address is recorded after the wait, so `addresses` follows the
  // order in which requests got past it, not the order of arrival.
  WireAnswer Handle(const WireRequest& request) {
    if (on_request) on_request(request);
    if (request.path == "/v1/held") gate.Pass();
    const std::scoped_lock lock(mutex);
    addresses.push_back(request.address);
    ++calls[request.path];
    return backend.Handle(request);
  }

  int Calls(const std::string& path) {
    const std::scoped_lock lock(mutex);
    return calls[path];
  }

  std::vector<std::string> Addresses() {
    const std::scoped_lock lock(mutex);
    return addresses;
  }

  int port() const { return server->port(); }

  Chance chance{1};
  Backend backend{{"", "", BackendKeys{"app", "key"}}, SystemTime, chance};
  // Server threads read this without the lock, so a test sets it before Start().
  std::function<void(const WireRequest&)> on_request;
  std::mutex mutex;
  std::vector<std::string> addresses;
  std::map<std::string, int> calls;
  Gate gate;
  std::optional<HttpServer> server;
};

TEST_F(HttpServerTest, AnswersRequestsOneAfterAnotherOnOneConnection) {
  Start();
  Client client(port());
  // Both requests go out together. The second body lacks its opening brace and gets 400, yet the
  // connection must stay usable for the request that follows.
  client.Send(Post("/v1/sign-in", kSignIn) + Post("/v1/sign-in", kSignIn.substr(1)));
  const auto [status, body] = client.Answer();
  EXPECT_EQ(status, 200);
  EXPECT_TRUE(body["data"]["token"].is_string());
  EXPECT_THAT(client.Answer(), IsRefusal(400));
  // Only the head is sent at first; the body waits for the 100 answer.
  client.Send("POST /v1/sign-in HTTP/1.1\r\nHost: test\r\nExpect: 100-continue\r\nContent-Length: " +
              std::to_string(kSignIn.size()) + "\r\n\r\n");
  EXPECT_EQ(client.Answer().first, 100) << "the client is asked to go on";
  client.Send(kSignIn);
  EXPECT_EQ(client.Answer().first, 200);
}

TEST_F(HttpServerTest, RefusesWhatItWillNotReadWithARecordThatSaysWhy) {
  struct Case {
    const char* what;
    std::string request;
    int status;
    std::size_t piece = 64 * 1024;
  };
  // Sent both whole and in pieces of 1,000 bytes below. The answer must be 414 each time, however
  // the bytes are split.
  const std::string long_head = "POST /v1/" + std::string(9'000, 'a') +
                                " HTTP/1.1\r\nHost: test\r\nX-Some: " + std::string(8'866, 'b') +
                                "\r\nContent-Length: 2\r\n\r\n{}";
  // Ends before any Host, so that each case can give its own or none.
  const std::string bare = "POST /v1/sign-in HTTP/1.1\r\n";
  std::string many_headers;
  for (int header = 0; header < 600; ++header) many_headers += "X-Some: thing\r\n";
  const Case cases[] = {
      {"a long path", Post("/v1/" + std::string(70'000, 'a'), "{}"), 414},
      {"many headers", Post("/v1/sign-in", "{}", many_headers), 431},
      {"a large header", Post("/v1/sign-in", "{}", "X-Some: " + std::string(1 << 20, 'a') + "\r\n"), 431},
      {"a negative length", "POST /v1/sign-in HTTP/1.1\r\nContent-Length: -1\r\n\r\n", 400},
      {"a length that is no number", "POST /v1/sign-in HTTP/1.1\r\nContent-Length: 2e3\r\n\r\n", 400},
      {"two lengths", "POST /v1/sign-in HTTP/1.1\r\nContent-Length: 2\r\nContent-Length: 3\r\n\r\n{}", 400},
      {"no request line", "hello\r\n\r\n", 400},
      {"a folded header", "POST /v1/sign-in HTTP/1.1\r\nX-Some: a\r\n b\r\nContent-Length: 2\r\n\r\n{}", 400},
      {"a GET", "GET /v1/sign-in HTTP/1.1\r\nHost: test\r\n\r\n", 405},
      {"a HEAD", "HEAD / HTTP/1.1\r\n\r\n", 405},
      {"a body too large", Post("/v1/sign-in", std::string(kMaxBodyBytes + 1, ' ')), 413},
      {"a chunked body", "POST /v1/sign-in HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n", 411},
      {"a long request line, whole", long_head, 414},
      {"a long request line, in pieces", long_head, 414, 1'000},
      {"no Host", bare + "Content-Length: 2\r\n\r\n{}", 400},
      {"two Hosts", Post("/v1/sign-in", "{}", "Host: test\r\n"), 400},
      {"a Host with a blank", bare + "Host: a b\r\nContent-Length: 2\r\n\r\n{}", 400},
      {"a Host with a bad port", bare + "Host: test:8x\r\nContent-Length: 2\r\n\r\n{}", 400},
      {"a Host that is no IPv6 address", bare + "Host: [test]\r\nContent-Length: 2\r\n\r\n{}", 400},
      {"another scheme", "POST ftp://test/v1/sign-in HTTP/1.1\r\nHost: test\r\nContent-Length: 2\r\n\r\n{}", 400},
      {"an unknown path", Post("/v2/sign-in", "{}"), 404},
  };
  Start();
  for (const Case& refused : cases) {
    // Each case gets a connection of its own, so one refusal cannot affect the next case.
    Client client(port());
    client.Send(refused.request, refused.piece);
    EXPECT_THAT(client.Answer(), IsRefusal(refused.status)) << refused.what;
  }
  // Handle() records an address for each request it gets, so a count of 1 shows that the other
  // refusals came from the HTTP layer itself.
  EXPECT_EQ(Addresses().size(), 1) << "only the unknown path reaches the back-end";
}

TEST_F(HttpServerTest, ReadsWhatHttpAllowsAndLingersAfterAnAnswerThatCloses) {
  struct Case {
    const char* what;
    std::string request;
    bool closes;
  };
  // Holds the last header, the blank line and the body, so it must end the request it is added to.
  const std::string length = "Content-Length: " + std::to_string(kSignIn.size()) + "\r\n\r\n" + std::string(kSignIn);
  const Case cases[] = {
      {"an absolute target", "POST http://test:8750/v1/sign-in HTTP/1.1\r\nHost: other\r\n" + length, false},
      {"an empty line first", "\r\n" + Post("/v1/sign-in", kSignIn), false},
      {"an IPv6 Host", "POST /v1/sign-in HTTP/1.1\r\nHost: [::1]:8750\r\n" + length, false},
      {"a list that asks to close", Post("/v1/sign-in", kSignIn, "Connection: keep-alive, close\r\n"), true},
      {"HTTP/1.0, with no Host and no 100 Continue", "POST /v1/sign-in HTTP/1.0\r\nExpect: 100-continue\r\n" + length,
       true},
  };
  // Bytes that follow an answer that closes: more than the server reads along with a request, so that closing at
  // once would find them unread, and reset the connection.
  const std::string more(100 * 1024, 'x');
  Start();
  for (const Case& read : cases) {
    Client client(port());
    if (read.closes) {
      // Send() would stop as soon as the answer arrived. SendAll() goes on, so that there really
      // are bytes left for the server to drop.
      client.SendAll(read.request + more);
      EXPECT_EQ(client.Answer().first, 200) << read.what;
      EXPECT_TRUE(client.EndsWithoutReset()) << read.what << ": what follows is read and dropped, and then it closes";
    } else {
      client.Send(read.request);
      EXPECT_EQ(client.Answer().first, 200) << read.what;
      // A second request on the same connection shows that the first answer left it open.
      client.Send(Post("/v1/sign-in", kSignIn));
      EXPECT_EQ(client.Answer().first, 200) << read.what;
    }
  }
}

TEST_F(HttpServerTest, CutsOffARequestThatTricklesPastItsDeadlineAndAnIdleConnection) {
  Start({.request_deadline = 20ms, .idle_time = 20ms});
  Client trickle(port());
  // The body has exactly the largest size allowed, so it is the deadline and not the size that
  // refuses it. Sending one byte a call keeps data coming all the while.
  const std::string request = Post("/v1/sign-in", std::string(kMaxBodyBytes, ' '));
  EXPECT_LT(trickle.Send(request, 1), request.size()) << "cut off while the bytes still came";
  EXPECT_THAT(trickle.Answer(), IsRefusal(408));
  EXPECT_TRUE(trickle.Closed());

  Client idle(port());
  EXPECT_TRUE(idle.Closed());
}

TEST_F(HttpServerTest, OneAddressAtItsLimitsLeavesTheOthersServed) {
  // The first two connections use up the address's limit of 2. The short sign-in fits into its 8
  // KiB, while the 10 KiB body does not.
  Start({.connections_per_address = 2, .bytes_per_address = 8 * 1024});
  Client first(port());
  Client second(port());
  Client third(port());
  EXPECT_TRUE(third.Closed()) << "turned away at once, without an answer";

  Client elsewhere(port(), "127.0.0.2");
  elsewhere.Send(Post("/v1/sign-in", kSignIn));
  EXPECT_EQ(elsewhere.Answer().first, 200);
  first.Send(Post("/v1/sign-in", kSignIn));
  EXPECT_EQ(first.Answer().first, 200);
  second.Send(Post("/v1/sign-in", std::string(10 * 1024, ' ')));
  EXPECT_THAT(second.Answer(), IsRefusal(429)) << "more than the address may hold";
}

TEST_F(HttpServerTest, BelievesTheForwardedAddressOnlyFromTheTrustedProxyAndLimitsItThere) {
  std::promise<void> entered;
  std::promise<void> go_on;
  // The future is shared because std::function needs a lambda that can be copied, which a plain
  // future would prevent. `entered` can be set only once, so just one request may go to /v1/wait.
  on_request = [&, waiting = go_on.get_future().share()](const WireRequest& request) {
    if (request.path != "/v1/wait") return;
    entered.set_value();
    waiting.wait();
  };
  Start({.connections_per_address = 1, .trusted_proxy = "127.0.0.2"});
  const std::string forwarded = "X-Forwarded-For: 198.51.100.1, 203.0.113.7\r\n";
  Client slow(port(), "127.0.0.2");
  slow.Send(Post("/v1/wait", "{}", forwarded));
  // Waits until the first request is inside the handler, so that the next one surely finds it in
  // progress.
  entered.get_future().wait();

  Client same_client(port(), "127.0.0.2");
  same_client.Send(Post("/v1/sign-in", kSignIn, forwarded));
  EXPECT_THAT(same_client.Answer(), IsRefusal(429)) << "203.0.113.7 already has its one request in progress";
  Client other_client(port(), "127.0.0.2");
  other_client.Send(Post("/v1/sign-in", kSignIn, "X-Forwarded-For: 198.51.100.1\r\n"));
  EXPECT_EQ(other_client.Answer().first, 200);
  Client not_the_proxy(port());
  not_the_proxy.Send(Post("/v1/sign-in", kSignIn, forwarded));
  EXPECT_EQ(not_the_proxy.Answer().first, 200);

  go_on.set_value();
  EXPECT_THAT(slow.Answer(), IsRefusal(404));
  // The slow request is recorded last because it was held before Handle() noted its address. The
  // one refused with 429 never got there, and the client that is not the proxy appears under its
  // own address.
  EXPECT_THAT(Addresses(), testing::ElementsAre("198.51.100.1", "127.0.0.1", "203.0.113.7"));
}

TEST_F(HttpServerTest, RefusesWhatAllAddressesTogetherMayNotHold) {
  // Only the total is set low here, and the refusal is 503 rather than the 429 given for a single
  // address's limit.
  Start({.bytes_in_all = 8 * 1024});
  Client client(port());
  client.Send(Post("/v1/sign-in", std::string(10 * 1024, ' ')));
  EXPECT_THAT(client.Answer(), IsRefusal(503));
  Client next(port(), "127.0.0.2");
  next.Send(Post("/v1/sign-in", kSignIn));
  EXPECT_EQ(next.Answer().first, 200) << "what the refused request held is given back";
}

TEST_F(HttpServerTest, CountsAnIpv6AddressByItsFirst64Bits) {
  Start({.connections_per_address = 1, .trusted_proxy = "127.0.0.2"});
  Client slow(port(), "127.0.0.2");
  // This address and the next share the groups 2001:db8:1:2, which are the first 64 bits. The
  // third differs in the fourth group and so counts on its own.
  slow.Send(Post("/v1/held", "{}", "X-Forwarded-For: 2001:db8:1:2::1\r\n"));
  gate.AwaitWaiting(1);
  Client neighbour(port(), "127.0.0.2");
  neighbour.Send(Post("/v1/sign-in", kSignIn, "X-Forwarded-For: 2001:db8:1:2:ffff::9\r\n"));
  EXPECT_THAT(neighbour.Answer(), IsRefusal(429)) << "the same /64";
  Client next_network(port(), "127.0.0.2");
  next_network.Send(Post("/v1/sign-in", kSignIn, "X-Forwarded-For: 2001:db8:1:3::1\r\n"));
  EXPECT_EQ(next_network.Answer().first, 200);
  gate.Open();
  EXPECT_THAT(slow.Answer(), IsRefusal(404));
  EXPECT_THAT(Addresses(), testing::ElementsAre("2001:db8:1:3::1", "2001:db8:1:2::1")) << "the whole address is told";
}

TEST_F(HttpServerTest, AnswersAReadWhileEveryWriterIsBusy) {
  server.emplace("127.0.0.1:0",
                 HttpHandlers{.read = [this](const WireRequest& request) -> std::optional<WireAnswer> {
                                // An empty result from the read handler passes the request on to
                                // the write handler, which runs on the write workers.
                                if (request.path.starts_with("/v1/write")) return std::nullopt;
                                return Handle(request);
                              },
                              .write =
                                  [this](const WireRequest& request) {
                                    if (request.path == "/v1/write-fails") throw std::runtime_error("the disk is full");
                                    gate.Pass();
                                    return Handle(request);
                                  }},
                 HttpLimits{.write_workers = 2});
  Client first_writer(port());
  Client second_writer(port());
  first_writer.Send(Post("/v1/write", "{}"));
  second_writer.Send(Post("/v1/write", "{}"));
  // Both write workers are now held in the gate, so an answer to the reader cannot have waited for
  // one of them.
  gate.AwaitWaiting(2);
  Client reader(port());
  reader.Send(Post("/v1/sign-in", kSignIn));
  EXPECT_EQ(reader.Answer().first, 200) << "no writer holds up a read";

  gate.Open();
  EXPECT_THAT(first_writer.Answer(), IsRefusal(404));
  EXPECT_THAT(second_writer.Answer(), IsRefusal(404));
  // The handler throws before it reaches Handle(). The client gets 500, and the count for writes
  // stays at 2.
  first_writer.Send(Post("/v1/write-fails", "{}"));
  EXPECT_THAT(first_writer.Answer(), IsRefusal(500));
  EXPECT_EQ(Calls("/v1/write"), 2);
}

TEST_F(HttpServerTest, DropsTheWorkOfAClientThatHasGoneAndCountsItUntilThen) {
  // The only read worker will be held by the first request, so each later request that is let in
  // has to wait in the queue.
  Start({.connections_per_address = 1, .trusted_proxy = "127.0.0.2", .read_workers = 1, .connection_threads = 1});
  Client busy(port(), "127.0.0.3");
  busy.Send(Post("/v1/held", "{}"));
  gate.AwaitWaiting(1);
  const std::string forwarded = "X-Forwarded-For: 203.0.113.7\r\n";
  Client gone(port(), "127.0.0.2");
  gone.Send(Post("/v1/abandoned", "{}", forwarded));
  Client same(port(), "127.0.0.2");
  same.Send(Post("/v1/other", "{}", forwarded));
  EXPECT_THAT(same.Answer(), IsRefusal(429)) << "the first waits for a worker";
  gone.Reset();
  Client again(port(), "127.0.0.2");
  again.Send(Post("/v1/other", "{}", forwarded));
  EXPECT_THAT(again.Answer(), IsRefusal(429)) << "the request of a client that has gone counts while it waits";

  // Comes from another forwarded address, so it may queue behind the abandoned request. The test
  // takes its answer as the sign that the worker has passed that one, and only then looks at the
  // calls.
  Client elsewhere(port(), "127.0.0.2");
  elsewhere.Send(Post("/v1/other", "{}", "X-Forwarded-For: 198.51.100.1\r\n"));
  gate.Open();
  EXPECT_THAT(busy.Answer(), IsRefusal(404));
  EXPECT_THAT(elsewhere.Answer(), IsRefusal(404));
  EXPECT_EQ(Calls("/v1/abandoned"), 0) << "dropped without running";
  Client later(port(), "127.0.0.2");
  later.Send(Post("/v1/other", "{}", forwarded));
  EXPECT_THAT(later.Answer(), IsRefusal(404)) << "its share is given back once it is dropped";
}

TEST(UsableCoresTest, CountsTheCoresThatTheProcessMayRunOn) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  // Takes the first core that the process may already use, since core 0 need not be among them.
  for (int core = 0; core < CPU_SETSIZE; ++core) {
    if (CPU_ISSET(core, &all)) {
      CPU_SET(core, &one);
      break;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(UsableCores(), 1);
  // Restores the mask, which would otherwise still bind the tests that run later on this thread.
  // The check above is an EXPECT, so this line is reached even when it fails.
  sched_setaffinity(0, sizeof all, &all);
}

}  // namespace
}  // namespace talvocar::backend
