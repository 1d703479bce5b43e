#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/transport.h"

namespace talvocar::backend {

/// What one client may take of the server. Every client is known by its address.
struct HttpLimits {
  /// Open connections from one address; through the trusted proxy, requests in progress from one address. Many
  /// phones may share one address behind a carrier's gateway.
  int connections_per_address = 256;
  /// Buffered request bytes of one address's connections together.
  std::size_t bytes_per_address = std::size_t{32} * 1024 * 1024;
  /// The peer whose X-Forwarded-For is believed, and whose own connections are not limited; empty for none.
  std::string trusted_proxy;
  /// From its first byte a request must have arrived whole within this, and its answer gone out within as much again.
  std::chrono::milliseconds request_deadline = std::chrono::seconds(10);
  /// How long a connection may wait for the first byte of a request.
  std::chrono::milliseconds idle_time = std::chrono::seconds(15);
  /// Threads that run the handler; 0 for one a core.
  int workers = 0;
};

/// Serves POST requests over HTTP/1.1 for as long as it lives. One thread accepts connections, one reads and writes
/// them all, and a pool of workers runs the handler for whole requests only: the handler is called from several threads
/// at once, and a slow client holds up nobody.
class HttpServer {
 public:
  using Handler = std::function<WireAnswer(const WireRequest&)>;

  /// `address` is HOST:PORT, an IPv6 host in brackets; port 0 takes any free one. Throws if it cannot listen there,
  /// or if the trusted proxy is not an IP address.
  HttpServer(const std::string& address, Handler handler, HttpLimits limits = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  int port() const;

 private:
  class Loop;
  std::unique_ptr<Loop> loop_;
};

/// The address in its usual text form, an IPv4 address mapped into IPv6 as IPv4; empty if it is none.
std::string CanonicalAddress(const std::string& text);

}  // namespace talvocar::backend
