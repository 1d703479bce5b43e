#pragma once

#include "stage/node.h"

namespace talvocar {

/// Covers the screen, and takes every press, while the application waits for the back-end.
class O_WAIT_OBJ : public Node {
 public:
  /// Frame 1 is the plain wait; with `check` it shows frame 2, for the test of a nickname.
  explicit O_WAIT_OBJ(bool check);
};

}  // namespace talvocar
