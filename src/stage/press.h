#pragma once

#include <string_view>

#include "stage/geometry.h"

namespace talvocar {

class Node;

/// A finger or the mouse button going down, or coming up.
struct Press {
  Node& target;  ///< The top-most visible node under it.
  Point at;      ///< On the stage.

  /// Whether it is on that node or on a part of it.
  bool Hits(const Node& node) const;
  bool Hits(std::string_view instance_name) const;

  /// The position in `nodes`, a list of pointers, of the one that it hits; -1 for none.
  template <class Nodes>
  int IndexIn(const Nodes& nodes) const {
    int index = 0;
    for (const auto* node : nodes) {
      if (Hits(*node)) return index;
      ++index;
    }
    return -1;
  }
};

}  // namespace talvocar
