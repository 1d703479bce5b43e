#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "stage/node.h"
#include "stage/scheduler.h"

namespace talvocar {

class InputText;

/// The display list and its clock. The host, the driver and the tests all work it through the same few events.
class Stage {
 public:
  Stage();

  Node& root() { return root_; }
  const Node& root() const { return root_; }
  Scheduler& scheduler() { return scheduler_; }
  const Scheduler& scheduler() const { return scheduler_; }

  // Events.

  /// The one place where time enters. What falls due runs in time order, however long the step.
  void Advance(Seconds step);
  /// Goes to the top-most visible node under `at`, alpha 0 included, then to each ancestor that listens.
  void PressAt(Point at);
  /// The same; a release beyond the edge counts at the edge, so that a swipe may end outside.
  void ReleaseAt(Point at);
  /// Keys for the focused input text: UTF-8, with '\b' to rub out and '\r' for Enter.
  void Type(std::string_view keys);
  /// The application gains or loses the player's attention.
  void SetActive(bool active);

  /// Hears of `SetActive` for as long as `owner` lives.
  void OnActivation(const Lifetime& owner, std::function<void(bool active)> listener);

  /// Gives `input` the keyboard; null takes it away.
  void SetKeyboardFocus(InputText* input);
  /// The input text that takes the keys, if any.
  InputText* keyboard_focus() const;

  /// The node that a press at `at` would go to, if any.
  Node* NodeAt(Point at);

  // Painting.

  void Paint(Canvas& canvas) const;
  /// The part of the stage that has changed since the last call; empty when nothing has.
  Rect TakeStaleArea();
  /// Whether the mere passing of time changes the picture.
  bool animating() const;

 private:
  friend class Node;

  /// A node that can be seen, and how.
  struct Layer {
    Node* node;
    Transform to_stage;
    double alpha;
  };

  static Node* NodeAt(Node& node, Point in_parent);
  static void Collect(const Layer& parent, std::vector<Layer>& layers);
  /// Bottom first, without what an opaque background hides.
  std::vector<Layer> Layers() const;
  void Dispatch(Node& target, Point at, void (Node::*handler)(const Press&));

  Scheduler scheduler_;
  Node root_{"stage"};
  std::vector<std::unique_ptr<Node>> removed_;  ///< Destroyed once the current event is over.
  Rect stale_ = kStage;
  InputText* focus_ = nullptr;
  Lifetime::Watch focus_watch_;
  std::function<void(bool)> activation_listener_;
  Lifetime::Watch activation_watch_;
};

}  // namespace talvocar
