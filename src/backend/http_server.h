#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "backend/http_lanes.h"

namespace talvocar::backend {

/// What one client may take of the server, and what all of them may together. Every client is known by its address,
/// an IPv6 address by its first 64 bits.
struct HttpLimits {
  /// Open connections from one address, and its requests from their head until they are answered or dropped, whether
  /// their connections are still open or not; through the trusted proxy, only the latter. Many phones may share one
  /// address behind a carrier's gateway.
  int connections_per_address = 256;
  /// Buffered request bytes of one address's connections and requests together.
  std::size_t bytes_per_address = std::size_t{32} * 1024 * 1024;
  /// Buffered request bytes of all addresses together.
  std::size_t bytes_in_all = std::size_t{1024} * 1024 * 1024;
  /// The peer whose X-Forwarded-For is believed, and whose own connections are not limited; empty for none.
  std::string trusted_proxy;
  /// From its first byte a request must have arrived whole within this, and its answer gone out within as much again.
  std::chrono::milliseconds request_deadline = std::chrono::seconds(10);
  /// How long a connection may wait for the first byte of a request.
  std::chrono::milliseconds idle_time = std::chrono::seconds(15);
  /// Threads that run the read handler; 0 for one a core that the process may use.
  int read_workers = 0;
  /// Threads that run the write handler; 0 for a few, since writes take turns anyway.
  int write_workers = 0;
  /// Threads that read and write connections; 0 for one for every four cores that the process may use.
  int connection_threads = 0;
};

/// Serves POST requests over HTTP/1.1 for as long as it lives. One thread accepts connections and hands them in turn
/// to a few threads that read and write them, and two lanes of workers run the handlers for whole requests only: the
/// handlers are called from several threads at once, and a slow client holds up nobody.
class HttpServer {
 public:
  /// `address` is HOST:PORT, an IPv6 host in brackets; port 0 takes any free one. Throws if it cannot listen there,
  /// or if the trusted proxy is not an IP address.
  HttpServer(const std::string& address, HttpHandlers handlers, HttpLimits limits = {});
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  int port() const;

 private:
  class Acceptor;
  std::unique_ptr<Acceptor> acceptor_;
};

/// The address in its usual text form, an IPv4 address mapped into IPv6 as IPv4; empty if it is none.
std::string CanonicalAddress(const std::string& text);

/// The cores that this process may run on.
int UsableCores();

}  // namespace talvocar::backend
