#include "backend/embedded_transport.h"

#include "backend/backend.h"
#include "backend/request.h"
#include "platform/set_aside.h"

namespace talvocar::backend {

namespace fs = std::filesystem;

EmbeddedTransport::EmbeddedTransport(fs::path database_file, Runtime& runtime, fs::path settings_file)
    : database_file_(std::move(database_file)), settings_file_(std::move(settings_file)), runtime_(runtime) {}

EmbeddedTransport::~EmbeddedTransport() = default;

void EmbeddedTransport::Post(const WireRequest& request, Done done) { done(Answer(request)); }

WireAnswer EmbeddedTransport::Answer(const WireRequest& request) {
  // The second attempt meets a new database.
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      if (!backend_) Open();
      WireAnswer answer = backend_->Handle(request);
      // Damage that the request met, or that the upkeep or the copier of the log met before it, sets the database
      // aside as damage found on opening does.
      if (!backend_->damaged()) return answer;
      StartAfresh();
    } catch (const DamagedDatabase&) {
      StartAfresh();
    } catch (const SQLite::Exception& error) {
      if (!MeansDamage(error)) break;
      StartAfresh();
    }
  }
  return ErrorAnswer(kStatusStorageFailed, "the storage failed");
}

void EmbeddedTransport::Open() {
  std::error_code ignored;
  fs::create_directories(database_file_.parent_path(), ignored);
  backend_ = std::make_unique<Backend>(
      BackendOptions{database_file_, settings_file_}, [this] { return runtime_.Now(); }, runtime_.chance());
  if (!backend_->database().IsSound()) throw DamagedDatabase("the database fails its check");
}

void EmbeddedTransport::StartAfresh() {
  backend_.reset();
  if (!database_file_.empty()) SetAside(database_file_, {"-wal", "-shm"});
}

}  // namespace talvocar::backend
