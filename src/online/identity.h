#pragma once

#include <string>
#include <vector>

#include "platform/chance.h"

namespace talvocar {

/// A random player code, such as "KQ47M". It may be taken.
std::string GenerateUserCode(Chance& chance);

/// The nickname of a new account, such as "GUEST-1408".
std::string GuestName(Chance& chance);

/// The avatars that a player may choose: the default, then the others in a random order.
std::vector<int> ShuffledAvatars(Chance& chance);

/// Applies the server's `replacements`, a flat list of pairs: a withdrawn avatar and the one that takes its place.
void ReplaceWithdrawn(std::vector<int>& avatars, const std::vector<int>& replacements);

}  // namespace talvocar
