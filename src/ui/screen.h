#pragma once

#include <string>

#include "stage/node.h"

namespace talvocar {

class O_APP;

/// A screen or dialog, laid out in the stage's own coordinates. It is hidden until it opens.
class Screen : public Node {
 public:
  Screen(O_APP& app, std::string name);

 protected:
  /// Shows it on top of its siblings and takes presses.
  void Present();
  /// Hides it and takes no more presses.
  void Dismiss();

  O_APP& fg;  ///< The application object.
};

}  // namespace talvocar
