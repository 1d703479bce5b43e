/*
 * Feeds time, presses and keys into the tree and paints it. Nodes that a handler removes wait in
 * `removed_` until the event is over, so pointers to them hold during it; `Advance`, `Dispatch`
 * and `SetActive` then clear the list. Hit testing walks the tree itself, while painting and
 * looping animations use the flat list from `Layers`. Changes gather in `stale_` until
 * `TakeStaleArea` fetches them.
 */
#include "stage/stage.h"

#include <algorithm>
#include <utility>

#include "stage/canvas.h"
#include "stage/input_text.h"

namespace talvocar {

Stage::Stage() { root_.JoinStage(this); }

void Stage::Advance(Seconds step) {
  const Ticks limit = scheduler_.now() + std::chrono::round<Ticks>(step);
  // Each task counts as an event of its own: what it removed is destroyed before the next one
  // runs.
  for (bool more = true; more; removed_.clear()) more = scheduler_.RunNext(limit);
  for (const Layer& layer : Layers()) {
    if (!layer.node->playing()) continue;
    layer.node->Play(step);
    stale_ = stale_.United(layer.to_stage.Apply(layer.node->box()));
  }
}

void Stage::PressAt(Point at) {
  Node* target = NodeAt(at);
  if (target == nullptr) return;
  // A target that is no input text casts to null, which takes the keyboard away. The handlers run
  // afterwards, so they can still change that.
  SetKeyboardFocus(dynamic_cast<InputText*>(target));
  Dispatch(*target, at, &Node::OnPress);
}

void Stage::ReleaseAt(Point at) {
  Node* target = NodeAt({std::clamp(at.x, 0.0, kStage.w - 1), std::clamp(at.y, 0.0, kStage.h - 1)});
  // The handlers get the true point: a release at x = -30 finds its target at 0 but reports -30.
  if (target != nullptr) Dispatch(*target, at, &Node::OnRelease);
}

void Stage::Type(std::string_view keys) {
  for (const char key : keys) {
    // Asked anew for each key, since Enter may just have taken the keyboard away.
    if (InputText* input = keyboard_focus()) input->TakeKey(key);
  }
}

void Stage::SetActive(bool active) {
  if (!activation_watch_.expired()) activation_listener_(active);
  removed_.clear();
}

void Stage::OnActivation(const Lifetime& owner, std::function<void(bool)> listener) {
  activation_watch_ = owner.watch();
  activation_listener_ = std::move(listener);
}

void Stage::SetKeyboardFocus(InputText* input) {
  if (input != keyboard_focus()) stale_ = kStage;
  focus_ = input;
  focus_watch_ = input != nullptr ? input->lifetime().watch() : Lifetime::Watch{};
}

// The watch is tested first because `focus_` may dangle. A hidden input gets no keys but has the
// keyboard again once it shows.
InputText* Stage::keyboard_focus() const { return !focus_watch_.expired() && focus_->shown() ? focus_ : nullptr; }

Node* Stage::NodeAt(Point at) { return kStage.Contains(at) ? NodeAt(root_, at) : nullptr; }

void Stage::Paint(Canvas& canvas) const {
  for (const Layer& layer : Layers()) {
    const CanvasScope scope(canvas, layer.to_stage, layer.alpha);
    layer.node->Paint(canvas);
  }
}

Rect Stage::TakeStaleArea() { return std::exchange(stale_, {}); }

bool Stage::animating() const {
  return scheduler_.moving() || std::ranges::any_of(Layers(), [](const Layer& layer) { return layer.node->playing(); });
}

Node* Stage::NodeAt(Node& node, Point in_parent) {
  if (!node.visible_ || !node.touchable_) return nullptr;
  const Point local = node.ToParent().Unapply(in_parent);
  for (auto child = node.children_.rbegin(); child != node.children_.rend(); ++child) {
    // Children are tried even where the point lies outside this node's own box.
    if (Node* found = NodeAt(**child, local)) return found;
  }
  return node.box().Contains(local) ? &node : nullptr;
}

void Stage::Collect(const Layer& parent, std::vector<Layer>& layers) {
  for (const auto& node : parent.node->children_) {
    if (!node->visible_ || node->alpha_ <= 0 || node->scale_ <= 0) continue;
    const Layer layer{node.get(), parent.to_stage * node->ToParent(), parent.alpha * std::min(node->alpha_, 1.0)};
    // Everything listed so far lies below this node, so none of it would be seen.
    if (node->opaque() && layer.alpha == 1 && layer.to_stage.Apply(node->box()) == kStage) layers.clear();
    layers.push_back(layer);
    Collect(layer, layers);
  }
}

std::vector<Stage::Layer> Stage::Layers() const {
  std::vector<Layer> layers;
  // The root only starts the walk; it is no layer itself.
  Collect({const_cast<Node*>(&root_), {}, 1}, layers);
  return layers;
}

void Stage::Dispatch(Node& target, Point at, void (Node::*handler)(const Press&)) {
  // Who listens is settled first: a screen that gets its presses back during this one must not act on it too.
  std::vector<Node*> listeners;
  for (Node* node = &target; node != nullptr; node = node->parent_) {
    if (node->listening_) listeners.push_back(node);
  }
  for (Node* node : listeners) {
    // An earlier handler may have removed this node or stopped it listening.
    if (node->listening_ && !node->lifetime_.ended()) (node->*handler)({target, at});
  }
  removed_.clear();
}

}  // namespace talvocar
