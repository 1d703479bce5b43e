#pragma once

#include <filesystem>
#include <memory>

#include "platform/runtime.h"
#include "platform/transport.h"

namespace talvocar::backend {

class Backend;

/// The back-end inside the application's own process, on the clock and the chance of its runtime.
class EmbeddedTransport final : public Transport {
 public:
  /// Nothing is opened before the first request. An empty `database_file` keeps everything in memory; `settings_file`
  /// need not exist.
  EmbeddedTransport(std::filesystem::path database_file, Runtime& runtime, std::filesystem::path settings_file = {});
  ~EmbeddedTransport() override;

  /// Answers during the call. A damaged database is set aside and a new one takes its place.
  void Post(const WireRequest& request, Done done) override;

 private:
  WireAnswer Answer(const WireRequest& request);
  void Open();
  void StartAfresh();

  std::filesystem::path database_file_;
  std::filesystem::path settings_file_;
  Runtime& runtime_;
  std::unique_ptr<Backend> backend_;
};

}  // namespace talvocar::backend
