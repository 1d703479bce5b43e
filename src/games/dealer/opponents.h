#pragma once

#include <vector>

#include "platform/chance.h"

namespace talvocar::dealer {

/// Draws the faces that sit at the table, so that none comes back soon.
class Opponents {
 public:
  /// An avatar number for each seat, never an `excluded` one. When those leave too few, faces come back sooner, and
  /// a seat for which none is left gets the default avatar.
  std::vector<int> Draw(int seats, const std::vector<int>& excluded, Chance& chance);

 private:
  bool IsFree(int avatar, const std::vector<int>& excluded) const;
  bool AnyFree(const std::vector<int>& excluded) const;
  int DrawOne(const std::vector<int>& excluded, Chance& chance);

  std::vector<int> oTableAvatarDejaSorti;  ///< The avatars already shown.
};

}  // namespace talvocar::dealer
