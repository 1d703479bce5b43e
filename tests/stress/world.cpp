/*
 * Plays the application by geometry: the visible boxes are collected from the stage and shuffled,
 * and the first wanted one that the stage's own hit test finds at its centre gets the tap.
 * Requests of the application arrive at `Post`, since the world is its transport, and the real
 * answers go through `meddler` if one is set.
 */
#include "stress/world.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "support/text_canvas.h"

namespace talvocar::stress {
namespace {

// Climbs from the node to the root, so a tap on a label inside a button counts as one on the
// button. Null gives false.
bool IsWithin(const Node* node, const std::function<bool(const std::string&)>& has_name) {
  return node != nullptr && (has_name(node->name()) || IsWithin(node->parent(), has_name));
}

bool IsAnything(const Node* /*node*/) { return true; }

bool IsOnMenu(const Node* node) {
  return IsWithin(node, [](const std::string& name) { return name == "O_SUBMENU"; });
}

bool IsWayOut(const Node* node) {
  const auto leads_out = [](const std::string& name) {
    return name.starts_with("CLOSE") || name.starts_with("BACK") || name == "O_BTN_YES" ||
           name == "iO_BTN_CLOSE_WINDOW" || name == "close_advert";
  };
  // A button with such a name on the menu closes nothing, so it does not count.
  return IsWithin(node, leads_out) && !IsOnMenu(node);
}

// A hidden node hides all below it, but one with an empty box is only left out itself. Parents
// come before their children.
void CollectBoxes(const Node& node, std::vector<const Node*>& boxes) {
  if (!node.visible()) return;
  if (!node.box().empty()) boxes.push_back(&node);
  for (const auto& child : node.children()) CollectBoxes(*child, boxes);
}

Point CenterOf(const Node& node) { return node.ToStage().Apply(node.box().center()); }

std::string PathOf(const Node* node) { return node == nullptr ? "" : PathOf(node->parent()) + "/" + node->name(); }

}  // namespace

// The inverted seed gives the application other random numbers than the player who taps.
World::World(std::uint64_t seed) : chance(seed), headless(WallTime(1'740'830'400'000ms), Chance(~seed)) {}

void World::Start() { headless.Start(store, *this, settings); }

void World::Follow(std::initializer_list<std::string_view> paths) {
  for (const std::string_view path : paths) {
    Wait(1.5s);
    Paint();
    headless.Tap(path);
  }
}

void World::TapAtRandom() {
  const Node* node = AnyReachable(IsAnything);
  // A way out is drawn again half the time, but only once, and the second draw may be a way out as
  // well.
  if (IsWayOut(node) && chance.Below(2) == 0) node = AnyReachable(IsAnything);
  Tap(node);
}

void World::Paint() {
  TextCanvas canvas;
  headless.stage().Paint(canvas);
}

void World::ReturnToMenu() {
  constexpr int kMostTaps = 100;
  // Without a meddler `Post` goes straight to the back-end.
  const Meddler suspended = std::exchange(meddler, {});
  for (int tap = 0; tap < kMostTaps; ++tap) {
    Wait(0.6s);
    // A menu that can be seen may still not take presses, so both are asked.
    if (AnyReachable(IsOnMenu) != nullptr && headless.Find("O_SUBMENU")->listening()) {
      meddler = suspended;
      return;
    }
    Tap(AnyReachable(tap % 4 == 3 ? IsAnything : IsWayOut));  // now and then a prompt wants any tap
  }
  throw std::runtime_error("stuck at " + PathOf(headless.stage().NodeAt(kStage.center())));
}

void World::Post(const WireRequest& request, Done done) {
  if (!meddler) return backend_.Post(request, std::move(done));
  // The captured references last only as long as this call, so the back-end has to answer before
  // it returns.
  backend_.Post(request, [&](WireAnswer answer) {
    meddler(request.path.substr(request.path.rfind('/') + 1), std::move(answer), std::move(done));
  });
}

const Node* World::AnyReachable(bool (*wanted)(const Node*)) {
  std::vector<const Node*> nodes;
  CollectBoxes(headless.stage().root(), nodes);
  // Nothing under the top-most background can be reached, and testing it all would be slow.
  const auto background = std::ranges::find(nodes.rbegin(), nodes.rend(), "iO_BG", &Node::name);
  // Only a background that fills the stage hides all before it. `base()` points one past the one
  // found, so the step back keeps the background itself.
  if (background != nodes.rend() && (*background)->Bounds() == kStage) {
    nodes.erase(nodes.begin(), background.base() - 1);
  }
  chance.Shuffle(nodes);
  for (const Node* node : nodes) {
    // A node covered at its centre by another, even by its own child, is passed over.
    if (wanted(node) && headless.stage().NodeAt(CenterOf(*node)) == node) return node;
  }
  return nullptr;
}

void World::Tap(const Node* node) {
  if (node == nullptr) return;
  const Point center = CenterOf(*node);
  headless.stage().PressAt(center);
  headless.stage().ReleaseAt(center);
}

}  // namespace talvocar::stress
