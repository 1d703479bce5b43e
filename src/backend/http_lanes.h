#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "backend/address_ledger.h"
#include "backend/failure_log.h"
#include "backend/worker_pool.h"
#include "platform/transport.h"

namespace talvocar::backend {

/// What runs the requests that the server has read.
struct HttpHandlers {
  std::function<std::optional<WireAnswer>(const WireRequest&)> read;  ///< Run on the read lane; none: hand it on.
  std::function<WireAnswer(const WireRequest&)> write;                ///< Run on the write lane.
};

/// A whole request on its way through the lanes.
struct HttpJob {
  WireRequest request;
  std::unique_ptr<RequestClaim> claim;  ///< Its address's share, held until it is answered or dropped.
  std::weak_ptr<const bool> client;     ///< Expired once the client's connection has closed: then it is dropped.
  std::function<void(WireAnswer)> answer;
};

/// Two pools of workers, so that reads never wait behind writes: every request goes to the read lane first, and on to
/// the write lane only if the read handler gives back none. A job whose client has gone is dropped before it runs. A
/// handler's exception is answered as a failure of the storage and told on the error output.
class HttpLanes {
 public:
  HttpLanes(HttpHandlers handlers, int read_workers, int write_workers);

  void Run(std::unique_ptr<HttpJob> job);

 private:
  void Read(const std::shared_ptr<HttpJob>& job);
  void Write(HttpJob& job);

  HttpHandlers handlers_;
  /// Before the workers, which write to it, so that it outlives them and tells the repeats left when they have ended.
  FailureLog failures_;
  WorkerPool writers_;  // destroyed after the readers, which hand jobs to it
  WorkerPool readers_;
};

}  // namespace talvocar::backend
