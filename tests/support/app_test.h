#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "backend/embedded_transport.h"
#include "main/headless.h"

namespace talvocar {

/// The whole application on a virtual clock, played by taps. Its store and its back-end last for the test.
class AppTest : public testing::Test {
 protected:
  /// Noon UTC on 1 March 2025.
  static constexpr WallTime kStartTime{1'740'830'400'000ms};

  void TearDown() override { headless.Stop(); }

  /// Starts the application, or starts it again, and waits until the menu is at rest, with any alert answered.
  void Start(Modules modules = AllModules());
  /// From the menu: chooses the right tab, taps that module's button and waits until the module has opened.
  void OpenModule(std::string_view button);

  /// These three fail the test if nothing is visible at `path`.
  void Tap(std::string_view path);
  std::string TextAt(std::string_view path) const;
  const Node& At(std::string_view path) const;

  bool Shows(std::string_view path) const { return headless.Find(path) != nullptr; }
  int FrameAt(std::string_view path) const { return At(path).frame(); }
  void Swipe(Point from, double dx);
  void Wait(Seconds time) { stage().Advance(time); }

  Stage& stage() { return headless.stage(); }
  O_APP& app() const { return headless.app(); }

  Headless headless{kStartTime, Chance(1)};
  MemoryStore store;
  Settings settings;
  backend::EmbeddedTransport embedded{{}, headless.runtime()};
  OfflineTransport offline;
  Transport* transport = &embedded;  ///< What the next `Start` connects through.
};

}  // namespace talvocar
