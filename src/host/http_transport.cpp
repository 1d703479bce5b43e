/*
 * Sends queued requests one after another and hands each answer to its callback. Post starts the
 * first job, and Finish starts the next when a reply ends, so the front of jobs_ is the request
 * under way. A failed, late or oversized answer reaches the callback as a default WireAnswer.
 */
#include "host/http_transport.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslCertificate>
#include <QTimer>

#include "platform/json_text.h"

namespace talvocar {
namespace {

constexpr auto kMaxAnswerBytes = static_cast<qint64>(kMaxJsonBytes);

QList<QSslCertificate> CertificatesIn(const std::string& pem) {
  return QSslCertificate::fromData(QByteArray::fromStdString(pem), QSsl::Pem);
}

/// The system's authorities and these. Peers are verified as ever: this only widens whom they may be signed by.
QSslConfiguration TrustingAlso(const QList<QSslCertificate>& authorities) {
  QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
  tls.setCaCertificates(QSslConfiguration::systemCaCertificates() + authorities);
  return tls;
}

QNetworkRequest ToHttp(const std::string& address, const WireRequest& request,
                       const std::optional<QSslConfiguration>& tls) {
  QNetworkRequest http(QUrl(QString::fromStdString(address + request.path)));
  if (tls) http.setSslConfiguration(*tls);
  http.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
  // A compressed answer could grow without bound before its size is known.
  http.setRawHeader("Accept-Encoding", "identity");
  // A redirection would carry the secrets to an address that the player never chose.
  http.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  if (!request.token.empty()) {
    // The token came from outside: it must not be able to end its header.
    http.setRawHeader("Authorization", "Bearer " + QByteArray::fromStdString(request.token).toPercentEncoding("+/="));
  }
  return http;
}

WireAnswer AnswerOf(QNetworkReply& reply) {
  const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  // Qt also reports an error for statuses such as 404, so the error counts only beside a 200: a
  // 404 passes on with its body, while a 200 whose connection broke does not. An aborted reply is
  // no longer open.
  const bool cut_short = !reply.isOpen() || (status == kStatusOk && reply.error() != QNetworkReply::NoError);
  if (cut_short || reply.bytesAvailable() > kMaxAnswerBytes) return {};
  return {status, reply.readAll().toStdString()};
}

}  // namespace

HttpTransport::HttpTransport(std::string address, std::chrono::milliseconds patience, std::string authorities)
    : address_(std::move(address)), patience_(patience), authorities_(std::move(authorities)) {
  while (address_.ends_with('/')) address_.pop_back();
}

HttpTransport::~HttpTransport() {
  if (!network_) return;
  // Deleting the manager deletes its replies, and a finished signal from one of them must not run
  // Finish on a half-destroyed transport. The callbacks of the remaining jobs are dropped
  // uncalled.
  for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) reply->disconnect(network_.get());
}

void HttpTransport::Post(const WireRequest& request, Done done) {
  jobs_.push_back({request, std::move(done), QDeadlineTimer(patience_)});
  if (jobs_.size() == 1) SendFirst();
}

bool HttpTransport::Wait(std::chrono::milliseconds limit) {
  QEventLoop loop;
  // Its timeout also wakes processEvents, which could otherwise block past the limit when nothing
  // arrives.
  QTimer alarm;
  alarm.setSingleShot(true);
  alarm.start(limit);
  while (!jobs_.empty() && alarm.isActive()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  return jobs_.empty();
}

void HttpTransport::SendFirst() {
  if (!network_) {
    network_ = std::make_unique<QNetworkAccessManager>();
    if (!authorities_.empty()) tls_ = TrustingAlso(CertificatesIn(authorities_));
  }
  const Job& job = jobs_.front();
  QNetworkReply* reply =
      network_->post(ToHttp(address_, job.request, tls_), QByteArray::fromStdString(job.request.body));
  // One byte above the limit, so that an oversized answer can be told from one that just fits.
  reply->setReadBufferSize(kMaxAnswerBytes + 1);
  // The deadline began in Post, so time in the queue counts: with a patience of 10 s, a job that
  // waited 3 s has 7 s left.
  QTimer::singleShot(std::chrono::milliseconds(job.deadline.remainingTime()), reply, &QNetworkReply::abort);
  QObject::connect(
      reply, &QNetworkReply::readyRead, reply,
      [reply] {
        if (reply->bytesAvailable() > kMaxAnswerBytes) reply->abort();
      },
      Qt::QueuedConnection);
  QObject::connect(reply, &QNetworkReply::finished, network_.get(), [this, reply] { Finish(*reply); });
}

void HttpTransport::Finish(QNetworkReply& reply) {
  reply.disconnect(network_.get());
  reply.deleteLater();
  // The job leaves the queue and the next one starts before the callback runs. Were the callback
  // first, a Post from it could find the queue empty and send its job, which would then be sent
  // again here.
  const Done done = std::move(jobs_.front().done);
  jobs_.pop_front();
  if (!jobs_.empty()) SendFirst();
  done(AnswerOf(reply));
}

}  // namespace talvocar
