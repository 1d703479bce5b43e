/*
 * Searches depth first and from the top-most child down, so that the first match lies on top.
 */
#include "stage/search.h"

namespace talvocar {

Node* FindVisible(const Node& root, std::string_view path) {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  if (first.empty()) return nullptr;
  for (auto child = root.children().rbegin(); child != root.children().rend(); ++child) {
    Node& node = **child;
    if (!node.visible()) continue;
    const bool named = node.name() == first;
    const bool more = slash != std::string_view::npos;
    // Parts come before the node itself, as they lie above it. For "a/b", only "b" is sought once
    // inside an "a".
    if (Node* found = FindVisible(node, named && more ? path.substr(slash + 1) : path)) return found;
    if (named && !more) return &node;
  }
  return nullptr;
}

}  // namespace talvocar
