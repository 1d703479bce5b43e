#pragma once

#include <string_view>

#include "stage/node.h"

namespace talvocar {

/// The top-most visible node at `path` below `root`, or null. A path is instance names joined by '/', each anywhere
/// below the one before.
Node* FindVisible(const Node& root, std::string_view path);

}  // namespace talvocar
