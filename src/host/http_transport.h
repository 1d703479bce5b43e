#pragma once

#include <QDeadlineTimer>
#include <QSslConfiguration>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend_client.h"
#include "platform/transport.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace talvocar {

/// Reaches a server over HTTP or HTTPS through Qt's event loop. Requests go one at a time, so that the server sees a
/// score before it is asked for the board that shows it.
class HttpTransport final : public Transport {
 public:
  /// `address` is such as "https://example.org/talvocar". A request that has no whole answer `patience` after it was
  /// posted ends without one. A server's certificate must come from an authority of the system's or, if there are any,
  /// of the PEM certificates in `authorities`.
  explicit HttpTransport(std::string address, std::chrono::milliseconds patience = BackendClient::kPatience,
                         std::string authorities = {});
  ~HttpTransport() override;

  void Post(const WireRequest& request, Done done) override;

  /// Runs the event loop until every request has ended, for at most `limit`. For programs that have no loop running.
  /// Returns whether they all have.
  bool Wait(std::chrono::milliseconds limit);

 private:
  struct Job {
    WireRequest request;
    Done done;
    QDeadlineTimer deadline;
  };

  void SendFirst();
  void Finish(QNetworkReply& reply);

  std::string address_;
  std::chrono::milliseconds patience_;
  std::string authorities_;
  std::optional<QSslConfiguration> tls_;            ///< Made at the first request, and only for `authorities_`.
  std::deque<Job> jobs_;                            ///< The first is under way.
  std::unique_ptr<QNetworkAccessManager> network_;  ///< Made at the first request: it is slow to start.
};

}  // namespace talvocar
