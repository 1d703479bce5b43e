#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/transport.h"

struct MHD_Daemon;

namespace talvocar::backend {

/// Serves POST requests over HTTP for as long as it lives. One thread of its own watches every connection and runs the
/// handler for whole requests only, so a slow client holds up nobody and the handler needs no lock.
class HttpServer {
 public:
  using Handler = std::function<WireAnswer(const WireRequest&)>;

  /// `address` is HOST:PORT, an IPv6 host in brackets; port 0 takes any free one. Throws if it cannot listen there.
  HttpServer(const std::string& address, Handler handler);

  int port() const;

 private:
  Handler handler_;
  std::unique_ptr<MHD_Daemon, void (*)(MHD_Daemon*)> daemon_;
};

}  // namespace talvocar::backend
