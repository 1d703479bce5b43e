/*
 * Picks a face for each seat at random, and remembers those already shown across calls so that
 * they are passed over.
 */
#include "games/dealer/opponents.h"

#include <algorithm>

#include "art/avatar_names.h"
#include "art/avatar_traits.h"

namespace talvocar::dealer {

std::vector<int> Opponents::Draw(int seats, const std::vector<int>& excluded, Chance& chance) {
  constexpr int kRemembered = 100;
  // Forgetting happens before the first draw, so it cannot put the same face twice at one table.
  if (std::ssize(oTableAvatarDejaSorti) > kRemembered) oTableAvatarDejaSorti.clear();
  std::vector<int> table;
  while (std::ssize(table) < seats) {
    // When no face is free, the memory shrinks to the faces of this table, which still must not
    // repeat. If that frees none either, the seat gets the default.
    if (!AnyFree(excluded)) oTableAvatarDejaSorti = table;
    table.push_back(AnyFree(excluded) ? DrawOne(excluded, chance) : art::kDefaultAvatar);
  }
  return table;
}

bool Opponents::IsFree(int avatar, const std::vector<int>& excluded) const {
  return std::ranges::count(oTableAvatarDejaSorti, avatar) == 0 && std::ranges::count(excluded, avatar) == 0;
}

bool Opponents::AnyFree(const std::vector<int>& excluded) const {
  for (int avatar = 1; avatar <= art::kNamedAvatars; ++avatar) {
    if (IsFree(avatar, excluded)) return true;
  }
  return false;
}

// Needs at least one free avatar, or the loop never ends; `Draw` checks `AnyFree` first.
int Opponents::DrawOne(const std::vector<int>& excluded, Chance& chance) {
  int avatar = 0;
  do {
    avatar = chance.KwRandom(1, art::kNamedAvatars);
  } while (!IsFree(avatar, excluded));
  oTableAvatarDejaSorti.push_back(avatar);
  return avatar;
}

}  // namespace talvocar::dealer
