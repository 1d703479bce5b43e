#include "backend/http_lanes.h"

#include <iostream>

#include "backend/backend.h"
#include "backend/request.h"

namespace talvocar::backend {
namespace {

/// Runs a handler; its exception is answered as a failure of the storage.
template <typename Handler>
auto Guarded(const Handler& handler, const WireRequest& request, FailureLog& failures) -> std::optional<WireAnswer> {
  try {
    return handler(request);
  } catch (const std::exception& error) {
    failures.Write(std::string("A request failed: ") + error.what());
    return ErrorAnswer(kStatusStorageFailed, "the storage failed");
  }
}

void Finish(HttpJob& job, WireAnswer answer) {
  job.claim.reset();  // first, so that the client's next request finds the room that this one took
  job.answer(std::move(answer));
}

}  // namespace

HttpLanes::HttpLanes(HttpHandlers handlers, int read_workers, int write_workers)
    : handlers_(std::move(handlers)), failures_(std::cerr), writers_(write_workers), readers_(read_workers) {}

void HttpLanes::Run(std::unique_ptr<HttpJob> job) {
  // A pool takes copyable jobs only.
  readers_.Add([this, job = std::shared_ptr<HttpJob>(std::move(job))] { Read(job); });
}

void HttpLanes::Read(const std::shared_ptr<HttpJob>& job) {
  if (job->client.expired()) return;
  std::optional<WireAnswer> answer = Guarded(handlers_.read, job->request, failures_);
  if (answer) return Finish(*job, std::move(*answer));
  writers_.Add([this, job] { Write(*job); });
}

void HttpLanes::Write(HttpJob& job) {
  if (job.client.expired()) return;
  Finish(job, *Guarded(handlers_.write, job.request, failures_));
}

}  // namespace talvocar::backend
