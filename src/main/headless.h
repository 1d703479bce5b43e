#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "main/application.h"
#include "main/modules.h"

namespace talvocar {

/// A runtime whose calendar follows the stage's clock.
class VirtualRuntime final : public Runtime {
 public:
  VirtualRuntime(const Stage& stage, WallTime start, Chance chance) : stage_(stage), start_(start), chance_(chance) {}

  WallTime Now() const override;
  Chance& chance() override { return chance_; }
  std::string VersionText() const override { return version_text; }
  void OpenInBrowser(const std::string& address) override { opened_addresses.push_back(address); }

  /// Moves the calendar alone, as if the device had slept.
  void Skip(std::chrono::milliseconds time) { start_ += time; }

  std::string version_text = "headless";
  std::vector<std::string> opened_addresses;

 private:
  const Stage& stage_;
  WallTime start_;
  Chance chance_;
};

/// The application without a window, on a virtual clock: for the driver, the tests and the benchmarks.
class Headless {
 public:
  Headless(WallTime now, Chance chance) : runtime_(stage_, now, chance) {}

  /// Starts the application, ending the run before it. The store and the transport must last until `Stop`.
  void Start(LocalStore& store, Transport& transport, Settings settings = {}, Modules modules = AllModules());
  void Stop() { application_.reset(); }

  Stage& stage() { return stage_; }
  VirtualRuntime& runtime() { return runtime_; }
  O_APP& app() const { return application_->app(); }

  /// The top-most visible object at `path`, such as "O_ALERT/O_BTN_YES", or null.
  Node* Find(std::string_view path) const;
  /// A press and a release at its centre, which go to whatever lies on top there. False if there is no such object.
  bool Tap(std::string_view path);

 private:
  Stage stage_;
  VirtualRuntime runtime_;
  std::optional<Application> application_;
};

}  // namespace talvocar
