/*
 * Steers the application by node paths. `Tap` and `TextAt` go through `At`, whose exception fails
 * the test when nothing is found.
 */
#include "support/app_test.h"

#include <stdexcept>

#include "stage/text.h"

namespace talvocar {

void AppTest::Start(Modules modules) {
  headless.Start(store, *transport, settings, std::move(modules));
  Wait(2s);
  if (Shows("O_ALERT")) Tap("O_ALERT/O_BTN_YES");
}

void AppTest::OpenModule(std::string_view button) {
  // The prefix decides the tab: `BTN_P_1` is looked for under `bPLAY`.
  Tap(button.starts_with("BTN_W") ? "bWORK" : "bPLAY");
  Wait(1s);
  Tap(button);
  Wait(0.7s);
}

void AppTest::Tap(std::string_view path) {
  // Called only for its exception.
  At(path);
  headless.Tap(path);
}

// Throws `std::bad_cast` if the node is not a `Text`.
std::string AppTest::TextAt(std::string_view path) const { return dynamic_cast<const Text&>(At(path)).text(); }

const Node& AppTest::At(std::string_view path) const {
  const Node* node = headless.Find(path);
  if (node == nullptr) throw std::runtime_error("nothing visible at " + std::string(path));
  return *node;
}

void AppTest::Swipe(Point from, double dx) {
  stage().PressAt(from);
  stage().ReleaseAt({from.x + dx, from.y});
}

}  // namespace talvocar
