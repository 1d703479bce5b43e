// The documented nginx site in front of the real server, and the real application through it over HTTPS.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "games/cards/showdown.h"
#include "host/http_transport.h"
#include "platform/json_fwd.h"
#include "support/scratch_folder.h"
#include "support/server_process.h"

namespace talvocar {
namespace {

using testing::HasSubstr;

constexpr int kPatienceMs = 30'000;  ///< For any one answer of a program.
constexpr int kBurst = 200;          ///< The requests that the site lets one client send at once.
/// The header in which a request of this test names the address that nginx is to take for its peer's.
constexpr const char* kClaimedAddress = "X-Test-Address";

/// Where a program is installed, or nothing. nginx lives in sbin, which a user's PATH may lack.
QString Installed(const char* name) {
  const QString found = QStandardPaths::findExecutable(name);
  return found.isEmpty() ? QStandardPaths::findExecutable(name, {"/usr/sbin", "/sbin"}) : found;
}

QString PathOf(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

/// A port of loopback that nobody listens on just now.
int FreePort() {
  QTcpServer probe;
  return probe.listen(QHostAddress::LocalHost) ? probe.serverPort() : 0;
}

/// Passes every connection that it accepts on loopback to a port of loopback, byte for byte, and counts them. Between
/// nginx and the server it shows how many connections the server was asked to take.
class CountingRelay {
 public:
  explicit CountingRelay(int target_port) : target_port_(target_port) {
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 64) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "the relay cannot listen: " << std::strerror(errno);
    }
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { Accept(); });
  }
  CountingRelay(const CountingRelay&) = delete;
  ~CountingRelay() {
    shutdown(listener_, SHUT_RDWR);  // ends the accept() under way
    acceptor_.join();
    for (const int socket : sockets_) shutdown(socket, SHUT_RDWR);
    for (std::thread& pump : pumps_) pump.join();
    for (const int socket : sockets_) close(socket);
    close(listener_);
  }

  int port() const { return port_; }
  int accepted() const { return accepted_; }

 private:
  static sockaddr_in Loopback(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  }

  void Accept() {
    for (;;) {
      const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (client < 0 && (errno == EINTR || errno == ECONNABORTED)) continue;
      if (client < 0) return;
      const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      const sockaddr_in target = Loopback(target_port_);
      sockets_.insert(sockets_.end(), {client, server});  // closed only once every pump has ended
      if (connect(server, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
        shutdown(client, SHUT_RDWR);
        continue;
      }
      ++accepted_;
      pumps_.emplace_back(Pump, client, server);
      pumps_.emplace_back(Pump, server, client);
    }
  }

  /// Copies one direction until it ends, then ends it at the other side too.
  static void Pump(int from, int to) {
    std::array<char, 16384> buffer;
    for (;;) {
      const ssize_t size = recv(from, buffer.data(), buffer.size(), 0);
      if (size < 0 && errno == EINTR) continue;
      if (size <= 0) break;
      for (ssize_t sent = 0; sent < size;) {
        const ssize_t written = send(to, buffer.data() + sent, size - sent, MSG_NOSIGNAL);
        if (written < 0 && errno != EINTR) {
          shutdown(from, SHUT_RDWR);  // the other side has gone, so this one is told
          return;
        }
        sent += std::max<ssize_t>(written, 0);
      }
    }
    shutdown(to, SHUT_WR);
  }

  int target_port_;
  int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port_ = 0;
  std::atomic<int> accepted_ = 0;
  std::thread acceptor_;
  std::vector<int> sockets_;        ///< Only the acceptor touches these, and then the destructor once it has ended.
  std::vector<std::thread> pumps_;  ///< Two for each connection, one each way.
};

/// The visible object of that name that is drawn last, as the driver's paths choose; or none.
const Json* Find(const Json& objects, std::string_view name) {
  const Json* found = nullptr;
  for (const Json& object : objects) {
    if (object.at("name") == name) found = &object;
    if (const Json* inside = Find(object.at("children"), name)) found = inside;
  }
  return found;
}

/// The texts of an object and of everything inside it, top to bottom.
void CollectTexts(const Json& object, std::vector<std::string>& texts) {
  if (object.contains("text")) texts.push_back(object.at("text"));
  for (const Json& child : object.at("children")) CollectTexts(child, texts);
}

/// talvocar-drive, spoken to a line at a time. It ends with this object.
class Phone {
 public:
  Phone(const std::string& server, const QString& ca_file, const ScratchFolder& scratch, const char* data) {
    QStringList environment = {"HOME=" + PathOf(scratch.path()), "XDG_CONFIG_HOME=" + PathOf(scratch.path()),
                               "LANG=C.UTF-8", "TALVOCAR_APP_ID=app", "TALVOCAR_SECRET_KEY=key"};
    if (!ca_file.isEmpty()) environment << "TALVOCAR_CA_FILE=" + ca_file;
    driver_.setEnvironment(environment);
    driver_.start(TALVOCAR_DRIVER,
                  {"--server", QString::fromStdString(server), "--data", PathOf(scratch / data), "--random", "1"});
  }
  ~Phone() {
    driver_.closeWriteChannel();
    driver_.waitForFinished(kPatienceMs);
  }

  /// Sends one command and returns its answer.
  Json Do(const std::string& command) {
    driver_.write(QByteArray::fromStdString(command + '\n'));
    while (!driver_.canReadLine()) {
      if (!driver_.waitForReadyRead(kPatienceMs)) return {{"ok", false}, {"error", "the driver did not answer"}};
    }
    return Json::parse(driver_.readLine().toStdString());
  }
  void Act(const std::string& command) {
    const Json answer = Do(command);
    EXPECT_TRUE(answer.at("ok")) << command << ": " << answer.dump();
  }
  void Wait(double seconds) { Act("wait " + std::to_string(seconds)); }
  void Tap(const std::string& path) { Act("tap " + path); }

  /// What is on the screen now; `Find` looks up an object in it.
  Json Screen() { return Do("tree").value("tree", Json::array()); }

  bool Shows(std::string_view name) { return Find(Screen(), name) != nullptr; }

  std::vector<std::string> TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    const Json screen = Screen();
    if (const Json* object = Find(screen, name)) CollectTexts(*object, texts);
    return texts;
  }

 private:
  QProcess driver_;
};

/// Plays dealer Hold'em through the screen, as a player who reads the cards would.
class DealerPlayer {
 public:
  explicit DealerPlayer(Phone& phone) : phone_(phone) {}

  /// From the hub: starts a free game and waits for its first hand.
  void Start() {
    phone_.Tap("dRB_NBHAND_1");
    phone_.Wait(2);
    phone_.Tap("start_area/START");
    WaitForHand();
  }

  /// Answers the hand on the table, rightly or wrongly, and goes on past its result.
  void Answer(bool rightly) {
    phone_.Tap("PLAYER_" + std::to_string(SeatThat(phone_.Screen(), rightly)));
    phone_.Wait(5);
    phone_.Act("press 4 1200");  // the prompt takes a tap anywhere
    phone_.Act("release 4 1200");
    if (rightly) WaitForHand();
  }

 private:
  static std::string Slot(int seat, int slot) { return "OMAHA_" + std::to_string(seat) + "_" + std::to_string(slot); }
  static int FrameAt(const Json& screen, const std::string& name) {
    const Json* object = Find(screen, name);
    return object != nullptr ? object->at("frame").get<int>() : 0;
  }

  /// The hole cards turn up face down first.
  void WaitForHand() {
    for (int step = 0; step < 40; ++step) {
      const Json screen = phone_.Screen();
      if (Find(screen, "PLAYER_1") != nullptr && FrameAt(screen, Slot(1, 2)) > 1) return;
      phone_.Wait(0.5);
    }
    ADD_FAILURE() << "no hand was dealt";
  }

  /// The first seat, counted from 1, that wins or that does not. A card shows as the frame one past its number.
  static int SeatThat(const Json& screen, bool wins) {
    const auto card_at = [&](const std::string& name) { return Card(FrameAt(screen, name) - 1); };
    const int seats = Find(screen, "PLAYER_4") ? 4 : Find(screen, "PLAYER_3") ? 3 : 2;
    DealerDeal deal;
    for (int place = 0; place < 5; ++place) deal.TFlop[place] = card_at("FLOP_" + std::to_string(place + 1));
    for (int seat = 0; seat < seats; ++seat) {
      int held = 0;
      for (int slot = 1; slot <= kMaxHoleCards; ++slot) {
        if (Find(screen, Slot(seat + 1, slot)) != nullptr) deal.THand[seat][held++] = card_at(Slot(seat + 1, slot));
      }
    }
    const Showdown showdown = EvalHOLDEM(deal, seats, PokerVariant::kHoldem);
    int seat = 0;
    while (seat + 1 < seats && showdown.Wins(seat) != wins) ++seat;
    return seat + 1;
  }

  Phone& phone_;
};

class Proxy : public testing::Test {
 protected:
  ~Proxy() override {
    nginx_process_.terminate();
    nginx_process_.waitForFinished(kPatienceMs);
  }

  void SetUp() override {
    if (nginx_.isEmpty() || openssl_.isEmpty()) {
      GTEST_SKIP() << "nginx and openssl are needed for this test; scripts/packages.sh lists them";
    }
    ASSERT_NO_FATAL_FAILURE(MakeCertificate("proxy"));
    ASSERT_NO_FATAL_FAILURE(MakeCertificate("stranger"));
    ASSERT_NO_FATAL_FAILURE(StartProxy());
  }

  /// A throwaway certificate of its own authority for localhost and 127.0.0.1, as NAME.pem and NAME.key.
  void MakeCertificate(const std::string& name) {
    QProcess openssl;
    openssl.start(openssl_,
                  {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes", "-days", "1",
                   "-subj", "/CN=localhost", "-addext", "subjectAltName=DNS:localhost,IP:127.0.0.1", "-keyout",
                   PathOf(Scratch(name + ".key")), "-out", PathOf(Scratch(name + ".pem"))});
    ASSERT_TRUE(openssl.waitForFinished(kPatienceMs));
    ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
  }

  /// The committed site, with this test's port, certificate and server in place of a real host's. Each value must be
  /// found, so that the file that is tested stays the one that is documented.
  std::string LoopbackSite() const {
    QFile file(TALVOCAR_SITE);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << TALVOCAR_SITE;
    std::string site = file.readAll().toStdString();
    const std::pair<std::string, std::string> changes[] = {
        {"listen 443 ssl;", "listen 127.0.0.1:" + std::to_string(port_) + " ssl;"},
        {"listen [::]:443 ssl;", ""},
        {"/etc/ssl/certs/poker.example.org.pem", Scratch("proxy.pem").string()},
        {"/etc/ssl/private/poker.example.org.key", Scratch("proxy.key").string()},
        {"127.0.0.1:8750", "127.0.0.1:" + std::to_string(relay_.port())},
    };
    for (const auto& [host, loopback] : changes) {
      const std::size_t at = site.find(host);
      EXPECT_NE(at, std::string::npos) << "the site no longer says " << host;
      if (at != std::string::npos) site.replace(at, host.size(), loopback);
    }
    return site;
  }

  /// nginx as a user's program: its own files in the scratch folder, one process that ends with the test.
  void StartProxy() {
    port_ = FreePort();
    std::ofstream(Scratch("site.conf")) << LoopbackSite();
    const std::string folder = scratch_.path().string();
    {
      std::ofstream config(Scratch("nginx.conf"));
      config << "daemon off;\nmaster_process off;\nerror_log stderr notice;\npid " << folder << "/nginx.pid;\n"
             << "events {}\nhttp {\n  access_log " << folder << "/access.log;\n"
             << "  client_body_temp_path " << folder << "/body;\n  proxy_temp_path " << folder << "/proxy;\n"
             << "  fastcgi_temp_path " << folder << "/fastcgi;\n  uwsgi_temp_path " << folder << "/uwsgi;\n"
             << "  scgi_temp_path " << folder << "/scgi;\n";
      // What nginx says of requests goes to a file: nothing reads its pipe once it has started, and a full pipe would
      // stop it. Only its start goes to the pipe, where this function waits for it.
      config << "  error_log " << folder << "/error.log notice;\n";
      // Every request of this test comes from 127.0.0.1, and no address is to be added to a network device. So a
      // request may claim another address, which nginx then takes for the peer's, and which the site's limits count.
      config << "  set_real_ip_from 127.0.0.1;\n  real_ip_header " << kClaimedAddress << ";\n";
      config << "  include " << folder << "/site.conf;\n}\n";
    }
    ASSERT_FALSE(testing::Test::HasFailure());
    nginx_process_.setReadChannel(QProcess::StandardError);
    nginx_process_.start(nginx_, {"-p", PathOf(scratch_.path()) + "/", "-c", PathOf(Scratch("nginx.conf"))});
    // It names its version once its configuration is in force and its port is open.
    QByteArray said;
    while (!said.contains(": nginx/") && nginx_process_.waitForReadyRead(kPatienceMs)) {
      said += nginx_process_.readAll();
    }
    ASSERT_TRUE(said.contains(": nginx/")) << said.toStdString();
  }

  /// The PEM certificate that the proxy shows.
  std::string Authority() const {
    QFile file(PathOf(Scratch("proxy.pem")));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
  }

  /// Opens a TLS connection to the proxy that trusts its certificate. False, with the reason, if that fails.
  testing::AssertionResult Connect(QSslSocket& socket) const {
    QSslConfiguration tls = socket.sslConfiguration();
    tls.setCaCertificates(QSslCertificate::fromPath(PathOf(Scratch("proxy.pem"))));
    socket.setSslConfiguration(tls);
    socket.connectToHostEncrypted("127.0.0.1", port_);
    if (socket.waitForEncrypted(kPatienceMs)) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no TLS: " << socket.errorString().toStdString();
  }

  /// What nginx answers to these bytes over TLS, whole, once it has closed the connection.
  std::string RawAnswer(const QByteArray& request) {
    QSslSocket socket;
    if (const auto connected = Connect(socket); !connected) return connected.message();
    socket.write(request);
    QByteArray answer;
    while (socket.waitForReadyRead(kPatienceMs)) answer += socket.readAll();
    return (answer + socket.readAll()).toStdString();
  }

  /// Of `requests` sent one after another on one connection, as from the `claimed` address, how many nginx lets
  /// through to the server rather than refusing them 429.
  int LetThrough(const std::string& claimed, int requests) {
    QSslSocket socket;
    if (const auto connected = Connect(socket); !connected) {
      ADD_FAILURE() << connected.message();
      return 0;
    }
    const QByteArray request =
        QByteArray::fromStdString("POST /v1/scripts/GETSEED HTTP/1.1\r\nHost: localhost\r\n" +
                                  std::string(kClaimedAddress) + ": " + claimed + "\r\nContent-Length: 2\r\n\r\n{}");
    int let_through = 0;
    QByteArray received;
    for (int sent = 0; sent < requests; ++sent) {
      socket.write(request);
      int status = 0;
      while ((status = TakeAnswer(received)) == 0) {
        if (!socket.waitForReadyRead(kPatienceMs)) {
          ADD_FAILURE() << claimed << ": no answer to request " << sent + 1 << " of " << requests;
          return let_through;
        }
        received += socket.readAll();
      }
      let_through += status != 429;
    }
    return let_through;
  }

  /// The status of the answer at the front of `received`, which is then taken away; 0 while it is not whole.
  static int TakeAnswer(QByteArray& received) {
    const qsizetype head_end = received.indexOf("\r\n\r\n");
    if (head_end < 0) return 0;
    const QByteArray head = received.left(head_end + 2).toLower();
    constexpr std::string_view kLength = "\r\ncontent-length:";
    const qsizetype name_at = head.indexOf(kLength.data());  // every answer that these requests get has a length
    const qsizetype value_at = name_at + static_cast<qsizetype>(kLength.size());
    const qsizetype body_size =
        name_at < 0 ? 0 : head.mid(value_at, head.indexOf('\r', value_at) - value_at).trimmed().toInt();
    const qsizetype size = head_end + 4 + body_size;
    if (received.size() < size) return 0;
    const int status = received.mid(received.indexOf(' ') + 1, 3).toInt();
    received.remove(0, size);
    return status;
  }

  std::filesystem::path Scratch(const std::string& name) const { return scratch_.path() / name; }
  std::string address() const { return "https://127.0.0.1:" + std::to_string(port_); }

  QString nginx_ = Installed("nginx");
  QString openssl_ = Installed("openssl");
  ServerProcess server_{"127.0.0.1"};
  CountingRelay relay_{server_.port()};  ///< The site's way to the server.
  ScratchFolder scratch_;
  QProcess nginx_process_;
  int port_ = 0;
};

TEST_F(Proxy, APlayerSignsInPlaysAndSeesTheScoreOverHttps) {
  Phone phone(address(), PathOf(Scratch("proxy.pem")), scratch_, "player");
  phone.Wait(2);
  ASSERT_FALSE(phone.Shows("O_ALERT")) << "signed in";
  phone.Tap("AVATAR_P");
  phone.Tap("NAME");
  std::string rub_out;
  for (int key = 0; key < 20; ++key) rub_out += "\\b";
  phone.Act("type " + rub_out + "proxied");
  phone.Tap("dOK");
  phone.Wait(2);

  phone.Tap("BTN_P_1");
  phone.Wait(2);
  DealerPlayer player(phone);
  player.Start();
  player.Answer(true);
  player.Answer(false);
  phone.Wait(1);
  const std::vector<std::string> result = phone.TextsOf("T_SCORE");
  ASSERT_THAT(result, testing::SizeIs(1));
  EXPECT_NE(result[0], "0");

  for (int dialog = 0; dialog < 5 && phone.Shows("O_NEXTLEVEL"); ++dialog) phone.Tap("O_NEXTLEVEL/O_BTN_YES");
  phone.Tap("iO_BTN_CLOSE_WINDOW");
  phone.Wait(2);
  EXPECT_THAT(phone.TextsOf("LB_1"), testing::ElementsAre("1", "PROXIED", result[0]));
}

TEST_F(Proxy, AServerThatTheApplicationCannotVerifyIsNotUsed) {
  for (const char* authority : {"", "stranger.pem"}) {
    Phone phone(address(), *authority ? PathOf(Scratch(authority)) : "", scratch_, "doubter");
    phone.Wait(2);
    EXPECT_THAT(phone.TextsOf("O_ALERT"), testing::Contains(HasSubstr("not connected"))) << authority;
  }
}

TEST_F(Proxy, HoldsTheBodyLimitAndLetsABurstThroughBeforeItRefuses) {
  const std::string trusted = Authority();
  std::array<std::unique_ptr<HttpTransport>, 4> players;  // at once, so that the rate is outrun even on a slow machine
  for (auto& player : players) player = std::make_unique<HttpTransport>(address(), BackendClient::kPatience, trusted);
  const auto wait_for_all = [&] {
    for (const auto& player : players) EXPECT_TRUE(player->Wait(std::chrono::milliseconds(kPatienceMs)));
  };

  WireAnswer answer;
  const auto status_of = [&](const std::string& body) {
    players[0]->Post({"/v1/scripts/GETSEED", "", body}, [&](WireAnswer given) { answer = std::move(given); });
    wait_for_all();
    return answer.status;
  };
  EXPECT_EQ(status_of(std::string(257 * 1024, ' ')), 413);
  EXPECT_THAT(answer.body, HasSubstr(R"({"status":413,"reason":"the body is too large for the proxy"})"))
      << "the proxy refused it, not the server, and in the server's form";
  EXPECT_EQ(status_of("{}"), 401) << "what is let through reaches the server";

  int let_through = 0;
  int refused = 0;
  std::string refusal;
  for (int round = 0; round < 2 * kBurst / static_cast<int>(players.size()) && refused == 0; ++round) {
    for (const auto& player : players) {
      player->Post({"/v1/scripts/GETSEED", "", "{}"}, [&](const WireAnswer& given) {
        ++(given.status == 429 ? refused : let_through);
        if (given.status == 429) refusal = given.body;
      });
    }
    wait_for_all();
  }
  EXPECT_GE(let_through, kBurst);
  EXPECT_GT(refused, 0);
  EXPECT_THAT(refusal, HasSubstr(R"("status":429)"));
}

TEST_F(Proxy, CountsAnIpv6ClientByItsFirst64Bits) {
  // The /64 holds zero bytes and a newline's, which the site's key must take as it takes any other byte.
  int let_through = 0;
  for (const char* address : {"2001:db8:0:a::", "2001:db8:0:a::1", "2001:db8:0:a:a00::a", "2001:db8:0:a:ffff::"}) {
    let_through += LetThrough(address, kBurst / 2);
  }
  EXPECT_GE(let_through, kBurst);
  EXPECT_LT(let_through, 2 * kBurst) << "four addresses of one /64 share its limit, as one address would";
  EXPECT_EQ(LetThrough("2001:db8:0:b::1", kBurst), kBurst) << "another /64 has a share of its own";
  // An IPv4 client that reaches an IPv6 socket of nginx bears an address of ::ffff:0:0/96.
  for (const char* address : {"::ffff:10.0.0.1", "::ffff:10.0.0.2"}) {
    EXPECT_EQ(LetThrough(address, kBurst), kBurst) << address << " counts by its whole IPv4 address";
  }
}

TEST_F(Proxy, KeepsItsConnectionsToTheServerFromRequestToRequest) {
  std::array<std::unique_ptr<HttpTransport>, 4> players;  // at once, as players are
  for (auto& player : players) {
    player = std::make_unique<HttpTransport>(address(), BackendClient::kPatience, Authority());
  }
  constexpr int kRounds = 25;
  int answered = 0;
  for (int round = 0; round < kRounds; ++round) {
    for (const auto& player : players) {
      player->Post({"/v1/scripts/GETSEED", "", "{}"},
                   [&](const WireAnswer& given) { answered += given.status == 401; });
    }
    for (const auto& player : players) ASSERT_TRUE(player->Wait(std::chrono::milliseconds(kPatienceMs)));
  }
  EXPECT_EQ(answered, kRounds * static_cast<int>(players.size())) << "the server answered each";
  EXPECT_LE(relay_.accepted(), 2 * static_cast<int>(players.size()))
      << "about one connection for each request under way at once, not one for each request";
}

TEST_F(Proxy, AnswersWhatItRefusesItselfInTheWireForm) {
  const QByteArray filler(9000, 'a');  // longer than one of nginx's header buffers
  const struct {
    const char* what;
    QByteArray request;
    int status;
  } cases[] = {
      {"a request line that is not HTTP", "GARBAGE\r\n\r\n", 400},
      {"no Host", "POST /v1/sign-in HTTP/1.1\r\nContent-Length: 2\r\n\r\n{}", 400},
      {"a path that is not the server's", "POST /v2/sign-in HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n",
       404},
      {"the refusals' own path", "GET /refused HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n", 404},
      {"a request line too long", "POST /v1/" + filler + " HTTP/1.1\r\nHost: localhost\r\n\r\n", 414},
      {"a header too long", "POST /v1/sign-in HTTP/1.1\r\nHost: localhost\r\nX-Filler: " + filler + "\r\n\r\n", 431},
      {"TRACE, which nginx refuses before it looks at the path",
       "TRACE /v1/sign-in HTTP/1.1\r\nHost: localhost\r\n\r\n", 405},
      {"CONNECT", "CONNECT /v2/sign-in HTTP/1.1\r\nHost: localhost\r\n\r\n", 405},
      {"GET to the server's path", "GET /v1/sign-in HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n", 405},
      {"HEAD elsewhere", "HEAD /v2/sign-in HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n", 405},
      {"OPTIONS", "OPTIONS /v1/sign-in HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n\r\n", 405},
      {"a broken chunked body to a path that is not the server's, which nginx drops as it refuses the path",
       "POST /v2/sign-in HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 400},
  };
  for (const auto& [what, request, status] : cases) {
    const std::string answer = RawAnswer(request);
    const std::size_t body = answer.find("\r\n\r\n");
    ASSERT_NE(body, std::string::npos) << what << ": " << answer;
    EXPECT_THAT(answer.substr(0, body), testing::StartsWith("HTTP/1.1 " + std::to_string(status) + " ")) << what;
    EXPECT_THAT(answer.substr(0, body + 2), HasSubstr("\r\nContent-Type: application/json\r\n")) << what;
    const std::string text = answer.substr(body + 4);
    if (request.startsWith("HEAD ")) {
      EXPECT_EQ(text, "") << what << ": the answer to HEAD is a head alone";
      continue;
    }
    const Json refusal = Json::parse(text, nullptr, false);
    EXPECT_TRUE(refusal.is_object() && refusal.value("status", 0) == status && refusal.contains("reason"))
        << what << ": " << text;
  }
  EXPECT_EQ(relay_.accepted(), 0) << "none of them reached the server";

  HttpTransport player(address(), BackendClient::kPatience, Authority());
  WireAnswer answer;
  player.Post({"/v1/scripts/GETSEED", std::string(9000, 't'), "{}"},
              [&](WireAnswer given) { answer = std::move(given); });
  ASSERT_TRUE(player.Wait(std::chrono::milliseconds(kPatienceMs)));
  EXPECT_EQ(answer.status, 431) << "the application reads a status that nginx knows no words for";
  EXPECT_THAT(answer.body, testing::StartsWith(R"({"status":431,"reason":")"));
}

}  // namespace
}  // namespace talvocar
