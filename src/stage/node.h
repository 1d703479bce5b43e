#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/geometry.h"
#include "stage/lifetime.h"
#include "stage/press.h"
#include "stage/timing.h"

namespace talvocar {

class Canvas;
class Stage;

/// The point of a node's box that is its position, and about which it scales and turns, in shares of its size.
inline constexpr Point kByCenter{0.5, 0.5};
inline constexpr Point kByTopLeft{0, 0};
inline constexpr Point kByLeft{0, 0.5};

/// An object of the display list. It owns its children, which lie above it, the last one on top, and are placed
/// relative to its position. It takes presses over its box; a node without a box is only a group.
class Node {
 public:
  /// A group.
  explicit Node(std::string name, Point position = {}) : name_(std::move(name)), position_(position) {}
  /// A node whose box fills `place`.
  Node(std::string name, const Rect& place, Point anchor = kByCenter);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // The tree.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return Adopt(std::make_unique<T>(std::forward<Args>(args)...));
  }
  template <class T>
  T& Adopt(std::unique_ptr<T> child) {
    T& adopted = *child;
    Attach(std::move(child));
    return adopted;
  }
  /// Takes it off the stage and ends its lifetime and those of its parts. It is destroyed after the current event, so a
  /// screen may remove itself inside its own handler.
  void Remove();
  /// Puts it above its siblings.
  void Raise();

  const std::string& name() const { return name_; }
  Node* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  const Lifetime& lifetime() const { return lifetime_; }
  /// Known once it has been added under the stage's root, so never inside its own constructor.
  Stage& stage() const { return *stage_; }

  // Placing and look.

  Point position() const { return position_; }
  double x() const { return position_.x; }
  double y() const { return position_.y; }
  double scale() const { return scale_; }
  double rotation() const { return rotation_; }  ///< In degrees, clockwise.
  double alpha() const { return alpha_; }
  double width() const { return width_; }  ///< Of its box, before scaling.
  double height() const { return height_; }
  int frame() const { return frame_; }  ///< Which of its looks it shows, from 1.
  bool visible() const { return visible_; }
  /// Whether it and everything that holds it are visible.
  bool shown() const { return visible_ && (parent_ == nullptr || parent_->shown()); }

  void MoveTo(Point position) { Change(position_, position); }
  void SetX(double x) { Change(position_.x, x); }
  void SetY(double y) { Change(position_.y, y); }
  void SetScale(double scale) { Change(scale_, scale); }
  void SetRotation(double degrees) { Change(rotation_, degrees); }
  void SetAlpha(double alpha) { Change(alpha_, alpha); }
  void SetWidth(double width) { Change(width_, width); }
  void SetHeight(double height) { Change(height_, height); }
  void SetFrame(int frame);
  void SetVisible(bool visible);

  /// In its own coordinates, as `Paint` draws.
  Rect box() const { return {-anchor_.x * width_, -anchor_.y * height_, width_, height_}; }
  Transform ToParent() const { return Transform::At(position_, scale_, rotation_); }
  Transform ToStage() const { return parent_ == nullptr ? ToParent() : parent_->ToStage() * ToParent(); }
  /// What it and its visible parts cover on the stage.
  Rect Bounds() const;

  // Presses.

  /// From now on, presses on it and on its parts reach `OnPress` and `OnRelease`.
  void ClicOn() { listening_ = true; }
  void ClicOff() { listening_ = false; }
  bool listening() const { return listening_; }
  /// Makes presses pass through it and its parts, for decoration that lies above a control.
  void LetPressesThrough() { touchable_ = false; }

  // Time. Both end with this node.

  TaskHandle Tween(const TweenGoal& goal, TweenTiming timing);
  TaskHandle After(Seconds delay, Action action) const;
  void KillTweens() const;

 protected:
  /// Draws it, under its children. What it draws may depend only on members that are set through `Change`.
  virtual void Paint(Canvas& /*canvas*/) const {}
  /// Whether `Paint` covers its whole box, so that nothing under it needs painting.
  virtual bool opaque() const { return false; }

  virtual void OnPress(const Press& /*press*/) {}
  virtual void OnRelease(const Press& /*release*/) {}
  /// For a node whose parts follow its frame.
  virtual void OnFrameChanged() {}

  /// A looping animation, which no pause reaches: while `playing` holds and the node can be seen, `Play` gets the time
  /// that passes and the node's box is painted again.
  virtual bool playing() const { return false; }
  virtual void Play(Seconds /*step*/) {}

  /// Sets a member that shows, and has the stage painted again if that changes anything.
  template <class T>
  void Change(T& member, T value) {
    if (member == value) return;
    member = std::move(value);
    Invalidate();
  }
  void Invalidate() const;

 private:
  friend class Stage;

  void Attach(std::unique_ptr<Node> child);
  void JoinStage(Stage* stage);
  void EndLifetime();
  std::vector<std::unique_ptr<Node>>::iterator PlaceInParent() const;

  std::string name_;
  Node* parent_ = nullptr;
  Stage* stage_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  Lifetime lifetime_;
  Point position_;
  Point anchor_;
  double width_ = 0;
  double height_ = 0;
  double scale_ = 1;
  double rotation_ = 0;
  double alpha_ = 1;
  int frame_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  bool listening_ = false;
};

}  // namespace talvocar
