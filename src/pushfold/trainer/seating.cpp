#include "pushfold/trainer/seating.h"

#include <algorithm>
#include <numeric>

namespace talvocar::pushfold {
namespace {

/// A history longer than the first loses as many of its oldest entries as the second says.
constexpr std::size_t NbAvatarBeforClean = 100;
constexpr int NbAvatarAfterClean = 50;

}  // namespace

std::vector<int> RemplieTablePosVilains(Situation situation, int villains, Chance& chance) {
  if (situation.heads_up()) return {kPlaceFacingHero};
  std::vector<int> places(kVillainSeats);
  std::iota(places.begin(), places.end(), 1);
  chance.Shuffle(places);
  places.resize(villains);
  std::sort(places.begin(), places.end());
  return places;
}

Markers PlaceBouton(Situation situation, const std::vector<int>& taken) {
  if (situation.heads_up()) {
    const int small_blind = situation.calling() ? taken.front() : kHeroPlace;
    const int big_blind = situation.calling() ? kHeroPlace : taken.front();
    return {.button = small_blind, .small_blind = small_blind, .big_blind = big_blind};  // the rule of heads-up play
  }
  std::vector<int> players = taken;
  players.insert(players.begin(), kHeroPlace);
  // The big blind is the last of those behind the hero. The others are counted back from there, round the table.
  const auto before_big_blind = [&](std::size_t steps) {
    return players[(players.size() + PlayersBehind(situation.seat) - steps) % players.size()];
  };
  return {.button = before_big_blind(2), .small_blind = before_big_blind(1), .big_blind = before_big_blind(0)};
}

VillainState StateAt(int place, Situation situation, const Markers& markers) {
  if (situation.calling()) return VillainState::kAllIn;
  return place > markers.big_blind ? VillainState::kFolded : VillainState::kToAct;
}

std::vector<int> AvatarHistory::RemplieTableAvatars(int villains, int avatar_count, Chance& chance) {
  std::vector<int>& shown = oTableAvatarDejaSorti;
  if (shown.size() > NbAvatarBeforClean) shown.erase(shown.begin(), shown.begin() + NbAvatarAfterClean);
  for (int drawn = 0; drawn < villains;) {
    const int avatar = chance.KwRandom(1, avatar_count);
    if (std::find(shown.begin(), shown.end(), avatar) != shown.end()) continue;
    shown.push_back(avatar);
    ++drawn;
  }
  return {shown.end() - villains, shown.end()};
}

}  // namespace talvocar::pushfold
