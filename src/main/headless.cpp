/*
 * Drives the application without a window: time moves when the stage is advanced, and taps go in
 * as presses at an object's centre.
 */
#include "main/headless.h"

#include "stage/search.h"

namespace talvocar {

WallTime VirtualRuntime::Now() const {
  return start_ + std::chrono::floor<std::chrono::milliseconds>(stage_.scheduler().now());
}

void Headless::Start(LocalStore& store, Transport& transport, Settings settings, Modules modules) {
  application_.emplace(stage_, Device{runtime_, store, transport, std::move(settings)}, std::move(modules));
  // A step of no length is enough to make the new application start up.
  stage_.Advance(0s);
}

Node* Headless::Find(std::string_view path) const { return FindVisible(stage_.root(), path); }

bool Headless::Tap(std::string_view path) {
  const Node* node = Find(path);
  if (node == nullptr) return false;
  const Point center = node->Bounds().center();
  stage_.PressAt(center);
  if (kStage.Contains(center)) stage_.ReleaseAt(center);
  return true;
}

}  // namespace talvocar
