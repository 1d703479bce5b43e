#pragma once

#include <cstdint>
#include <vector>

#include "platform/chance.h"
#include "pushfold/situation.h"

namespace talvocar::pushfold {

/// The places at the table are numbered clockwise, which is the order of play: the hero's is 0, the villains' 1 to 7.
inline constexpr int kHeroPlace = 0;
inline constexpr int kVillainSeats = 7;
inline constexpr int kPlaceFacingHero = 4;

/// At a ring table: how many act after that seat, the blinds included.
constexpr int PlayersBehind(Seat seat) { return IndexOf(seat) + 1; }

/// The places that the villains take, in rising order. At a ring table every set of `villains` places is as likely.
std::vector<int> RemplieTablePosVilains(Situation situation, int villains, Chance& chance);

/// The places of the dealer's button and of the blinds.
struct Markers {
  int button = kHeroPlace;
  int small_blind = kHeroPlace;
  int big_blind = kHeroPlace;

  bool operator==(const Markers&) const = default;
};

/// `taken` must hold everybody who acts after the hero, and two places at least unless it is heads-up.
Markers PlaceBouton(Situation situation, const std::vector<int>& taken);

enum class VillainState : std::uint8_t { kToAct, kFolded, kAllIn };

/// What the villain at `place` has done by the time that the hero must decide.
VillainState StateAt(int place, Situation situation, const Markers& markers);

/// Draws the villains' faces so that none comes back soon.
class AvatarHistory {
 public:
  /// `villains` avatars from 1 to `avatar_count`, which must be 107 at least.
  std::vector<int> RemplieTableAvatars(int villains, int avatar_count, Chance& chance);

 private:
  std::vector<int> oTableAvatarDejaSorti;  ///< Those already shown, the oldest first.
};

}  // namespace talvocar::pushfold
