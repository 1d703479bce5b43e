/*
 * Links nodes into a tree under one stage and marks that stage for repainting when something that
 * shows changes. `Attach` hands the parent and the stage down to a new part, and `Remove` cuts it
 * loose but leaves its destruction to the stage. Presses are matched by walking from the target up
 * the same parent links.
 */
#include "stage/node.h"

#include <algorithm>

#include "stage/stage.h"

namespace talvocar {

// With the place {10, 20, 100, 40} and the anchor {0.5, 0.5}, the position is {60, 40}.
Node::Node(std::string name, const Rect& place, Point anchor)
    : name_(std::move(name)),
      position_{place.x + anchor.x * place.w, place.y + anchor.y * place.h},
      anchor_(anchor),
      width_(place.w),
      height_(place.h) {}

void Node::Remove() {
  if (lifetime_.ended()) return;
  Invalidate();
  EndLifetime();
  // Found before the move, which leaves a null pointer in this slot that the search could not
  // match.
  const auto place = PlaceInParent();
  stage_->removed_.push_back(std::move(*place));
  parent_->children_.erase(place);
  parent_ = nullptr;
}

void Node::Raise() {
  if (parent_ == nullptr || parent_->children_.back().get() == this) return;
  const auto place = PlaceInParent();
  // Of a, b, c, d, raising b leaves a, c, d, b.
  std::rotate(place, place + 1, parent_->children_.end());
  Invalidate();
}

// The hook runs even if the frame stays the same.
void Node::SetFrame(int frame) {
  Change(frame_, frame);
  OnFrameChanged();
}

void Node::SetVisible(bool visible) {
  if (visible_ == visible) return;
  Invalidate();  // only a node that shows asks for paint: it does either now or afterwards
  Change(visible_, visible);
}

Rect Node::Bounds() const {
  Rect bounds = ToStage().Apply(box());
  for (const auto& child : children_) {
    if (!child->visible_) continue;
    if (const Rect part = child->Bounds(); !part.empty()) bounds = bounds.United(part);
  }
  return bounds;
}

TaskHandle Node::Tween(const TweenGoal& goal, TweenTiming timing) {
  return stage_->scheduler().Tween(*this, goal, std::move(timing));
}

TaskHandle Node::After(Seconds delay, Action action) const {
  return stage_->scheduler().After(lifetime_, delay, std::move(action));
}

void Node::KillTweens() const { stage_->scheduler().KillTweensOf(*this); }

void Node::Invalidate() const {
  // The whole stage goes stale, not just the node's box.
  if (stage_ != nullptr && shown()) stage_->stale_ = kStage;
}

void Node::Attach(std::unique_ptr<Node> child) {
  child->parent_ = this;
  child->JoinStage(stage_);
  // Needs the parent and the stage set above, and must come before the move empties `child`.
  child->Invalidate();
  children_.push_back(std::move(child));
}

void Node::JoinStage(Stage* stage) {
  stage_ = stage;
  for (const auto& child : children_) child->JoinStage(stage);
}

// Reaches the parts too, so that their tasks stop although they exist until the stage clears its
// removed nodes.
void Node::EndLifetime() {
  lifetime_.End();
  for (const auto& child : children_) child->EndLifetime();
}

std::vector<std::unique_ptr<Node>>::iterator Node::PlaceInParent() const {
  return std::ranges::find(parent_->children_, this, &std::unique_ptr<Node>::get);
}

bool Press::Hits(const Node& node) const {
  for (const Node* part = &target; part != nullptr; part = part->parent()) {
    if (part == &node) return true;
  }
  return false;
}

bool Press::Hits(std::string_view instance_name) const {
  for (const Node* part = &target; part != nullptr; part = part->parent()) {
    if (part->name() == instance_name) return true;
  }
  return false;
}

}  // namespace talvocar
