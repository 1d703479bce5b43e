#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/transport.h"

struct MHD_Daemon;

namespace talvocar::backend {

/// Serves POST requests over HTTP for as long as it lives. A pool of threads of its own, one for each core, watches the
/// connections and runs the handler for whole requests only, so a slow client holds up nobody; the handler is called
/// from several threads at once.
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
