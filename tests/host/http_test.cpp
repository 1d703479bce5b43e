/*
 * Runs the real HTTP transport against a real server process, and each side against a partner that
 * misbehaves. Most requests go through one blocking exchange, in which status 0 means that no
 * usable answer came; raw sockets send what the transport itself never would. Other tests kill the
 * server, start it with bad settings or replace it by a socket that answers wrongly.
 */
#include <QTcpServer>
#include <QTcpSocket>

#include "host/http_transport.h"
#include "support/server_process.h"
#include "support/wire_player.h"

namespace talvocar {
namespace {

using namespace std::chrono_literals;

WireAnswer Exchange(HttpTransport& transport, const WireRequest& request) {
  // Stays -1 if the callback is not called at all, which keeps that apart from the 0 of a failed
  // request.
  WireAnswer answer{-1};
  transport.Post(request, [&](WireAnswer given) { answer = std::move(given); });
  transport.Wait(30s);
  return answer;
}

struct HttpTest : testing::Test {
  /// Sends raw bytes and returns the status of the answer.
  int RawStatus(const QByteArray& bytes) const {
    QTcpSocket socket;
    socket.connectToHost("127.0.0.1", server.port());
    socket.write(bytes);
    // The status is the second word of a line such as "HTTP/1.1 413 ..."; silence or a malformed
    // line gives 0.
    return socket.waitForReadyRead() ? socket.readLine().split(' ').value(1).toInt() : 0;
  }

  ServerProcess server;
  // The address ends in a slash and the request paths begin with one, so the transport has to join
  // the two properly.
  HttpTransport transport{server.address() + "/"};
  WirePlayer::Send send = [this](const WireRequest& request) { return Exchange(transport, request); };
};

TEST_F(HttpTest, WhatWasAcknowledgedSurvivesAKill) {
  const WirePlayer ann(send, "ann", "AA11A");
  ann.Push("LB1111", 417);
  server.Kill();
  EXPECT_EQ(ann.Post("GETSEED", Json::object()).status, 0);
  ASSERT_FALSE(server.Start("")) << "there is no built-in key";
  ASSERT_TRUE(server.Start());
  EXPECT_EQ(ann.Board("LB1111")["PLAYERSCORE"][0]["score"], 417);
}

TEST_F(HttpTest, StalledAndOversizedRequestsHoldUpNobody) {
  const QByteArray head = "POST /v1/sign-in HTTP/1.1\r\nHost: x\r\n";
  // These stay open to the end of the test. Each has promised 100 bytes and sent one, so the
  // server is left waiting on all twenty while it answers the requests below.
  std::array<QTcpSocket, 20> stalled;
  for (QTcpSocket& socket : stalled) {
    socket.connectToHost("127.0.0.1", server.port());
    socket.write(head + "Content-Length: 100\r\n\r\n{");
    ASSERT_TRUE(socket.waitForBytesWritten());
  }
  EXPECT_EQ(send({"/v1/sign-in", "", std::string(1'000'000, ' ')}).status, 413);
  // The length does not fit in 32 bits, and no body follows: the refusal has to come from the
  // header alone.
  EXPECT_EQ(RawStatus(head + "Content-Length: 9999999999\r\n\r\n"), 413);
  // The chunk size is hexadecimal and matches the 0x50000 spaces. A body without a declared length
  // is refused for that, whatever its size.
  EXPECT_EQ(
      RawStatus(head + "Transfer-Encoding: chunked\r\n\r\n50000\r\n" + QByteArray(0x50000, ' ') + "\r\n0\r\n\r\n"),
      411);
  EXPECT_EQ(RawStatus("GET /v1/sign-in HTTP/1.1\r\nHost: x\r\n\r\n"), 405);
  // Sent as it stands, this token would end the header block early; the server must still give its
  // ordinary refusal.
  const WireAnswer refused = send({"/v1/scripts/GETSEED", "forged\r\n\r\n", "{}"});
  EXPECT_EQ(Json::parse(refused.body), (Json{{"status", 401}, {"reason", "not signed in"}}));
  WirePlayer(send, "ann", "AA11A").Push("LB1111", 1);
}

TEST_F(HttpTest, ABadLimitStopsTheServerWithOneLine) {
  const std::pair<const char*, const char*> bad_settings[] = {
      {"TALVOCAR_CONNECTIONS_PER_ADDRESS", "0"},
      {"TALVOCAR_CONNECTIONS_PER_ADDRESS", "many"},
      {"TALVOCAR_HELD_MIB", "1048577"},
      {"TALVOCAR_TRUSTED_PROXY", "proxy.example.org"},
  };
  for (const auto& [name, value] : bad_settings) {
    // Starts empty rather than from the test's own environment, so the bad value is the only thing
    // that can be wrong.
    QProcessEnvironment environment;
    environment.insert("TALVOCAR_APP_ID", "app");
    environment.insert("TALVOCAR_SECRET_KEY", "key");
    environment.insert(name, value);
    QProcess refused;
    refused.setProcessEnvironment(environment);
    refused.start(TALVOCAR_SERVER, {"--listen", "127.0.0.1:0", "--db", ":memory:"});
    // A server that accepted the setting would go on running and fail here.
    ASSERT_TRUE(refused.waitForFinished()) << name << '=' << value;
    EXPECT_NE(refused.exitCode(), 0);
    EXPECT_EQ(refused.readAllStandardError().count('\n'), 1) << name << '=' << value;
  }
}

TEST_F(HttpTest, RequestsReachTheServerInTheOrderOfPosting) {
  const WirePlayer ann(send, "ann", "AA11A");
  for (int name = 100; name <= 120; ++name) {
    transport.Post({"/v1/scripts/USERUPDATE", ann.token, WirePlayer::Account("AA11A", std::to_string(name)).dump()},
                   [](const WireAnswer&) {});
  }
  // None of the 21 posts was waited for. This request uses the same transport and so comes last;
  // it must find the last name, 120.
  EXPECT_EQ(ann.Run("USERGETINFO", {{"ID", ann.entity_id}})["data"]["data"]["NAME"], "120");
}

TEST_F(HttpTest, ASilentHugeOrCutAnswerEndsAsNone) {
  const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: ";
  const std::pair<QByteArray, std::chrono::milliseconds> cases[] = {
      {"", 50ms}, {head + "9\r\n\r\n{}", 200ms}, {head + "99000000\r\n\r\n" + QByteArray(3'000'000, ' '), 1h}};
  for (const auto& rogue_case : cases) {
    QTcpServer rogue;
    ASSERT_TRUE(rogue.listen(QHostAddress::LocalHost));
    QObject::connect(&rogue, &QTcpServer::newConnection, [&] {
      QTcpSocket* socket = rogue.nextPendingConnection();
      QObject::connect(
          socket, &QTcpSocket::readyRead, socket, [&, socket] { socket->write(rogue_case.first); },
          Qt::SingleShotConnection);
    });
    HttpTransport client("http://127.0.0.1:" + std::to_string(rogue.serverPort()), rogue_case.second);
    EXPECT_EQ(Exchange(client, {"/v1/sign-in", "", "{}"}).status, 0) << rogue_case.first.size();
  }
}

TEST_F(HttpTest, ADestroyedTransportAnswersNoMore) {
  // The transport is a temporary and is gone at the end of this statement, with its request still
  // open. The exchange that follows gives a late callback time to show itself.
  HttpTransport(server.address()).Post({"/v1/sign-in", "", "{}"}, [](const WireAnswer&) { FAIL(); });
  EXPECT_EQ(send({"/elsewhere", "", "{}"}).status, 404);
}

}  // namespace
}  // namespace talvocar
