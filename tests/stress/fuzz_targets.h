#pragma once

#include <string>
#include <vector>

namespace talvocar::stress {

/// One way in which outside bytes enter, followed as far as the screens that show them.
struct FuzzTarget {
  std::string name;
  /// Must survive any input.
  void (*run)(const std::string& input);
  /// Sound inputs to start from.
  std::vector<std::string> (*samples)();
};

std::vector<FuzzTarget> FuzzTargets();

}  // namespace talvocar::stress
