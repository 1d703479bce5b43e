#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "backend/embedded_transport.h"
#include "main/headless.h"

namespace talvocar::stress {

/// The whole application with a back-end whose answers can be tampered with, and a player who taps at random.
/// Whatever goes wrong crashes or throws.
class World : private Transport {
 public:
  /// Gets the name of the script, or "sign-in", and the real answer. It decides whether, when and how `done` is called.
  using Meddler = std::function<void(const std::string& script, WireAnswer answer, Done done)>;

  explicit World(std::uint64_t seed);
  ~World() override { headless.Stop(); }

  /// Starts the application, or starts it again.
  void Start();
  void Wait(Seconds time) { headless.stage().Advance(time); }
  /// Taps each of `paths` that shows, with a pause after each.
  void Follow(std::initializer_list<std::string_view> paths);
  /// Taps something that a tap can reach, but seldom a way out, so that it gets deep into the screens.
  void TapAtRandom();
  /// Runs the painting code of everything that shows.
  void Paint();
  /// Closes whatever is open, with the back-end behaving. Throws unless that ends on a menu that takes presses.
  void ReturnToMenu();

  Chance chance;
  Headless headless;
  MemoryStore store;
  Settings settings;
  Meddler meddler;

 private:
  void Post(const WireRequest& request, Done done) override;
  /// One of the `wanted` nodes that a tap on their centre would reach, or null.
  const Node* AnyReachable(bool (*wanted)(const Node*));
  void Tap(const Node* node);

  backend::EmbeddedTransport backend_{{}, headless.runtime()};
};

}  // namespace talvocar::stress
