#pragma once

#include <optional>
#include <vector>

#include "stage/node.h"

namespace talvocar {

/// A row of page dots, `PAST_0` onwards, and the swipes that turn the pages. The screen passes its presses on to it.
class Pager : public Node {
 public:
  /// What a release turned out to be.
  enum class Gesture { kNothing, kPageTurned, kTap };

  /// The row stands centred at the height `y`.
  Pager(double y, int most_pages);

  void Open(int page_count, int page);
  int page() const { return page_; }

  void NotePress(const Press& press) { press_x_ = press.at.x; }
  /// A release whose press it has not seen ends the tap that opened the screen, and is nothing.
  Gesture NoteRelease(const Press& release);

 private:
  Gesture TurnTo(int page);

  std::vector<Node*> dots_;
  int page_count_ = 0;
  int page_ = 0;
  std::optional<double> press_x_;
};

}  // namespace talvocar
