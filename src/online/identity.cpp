/*
 * Draws a new player's code and guest name at random and prepares the avatars on offer. The avatar
 * picker keeps the shuffled list, and ReplaceWithdrawn then edits it in place, so the other
 * avatars hold their positions.
 */
#include "online/identity.h"

#include <algorithm>

#include "art/avatar_traits.h"
#include "platform/backend_rules.h"

namespace talvocar {

std::string GenerateUserCode(Chance& chance) {
  std::string code;
  for (std::size_t at = 0; at < kLowestPlayerCode.size(); ++at) {
    // Each position has its own range, bounded by the characters at the same index in the two
    // strings, so kHighestPlayerCode must be at least as long.
    code += static_cast<char>(chance.KwRandom(kLowestPlayerCode[at], kHighestPlayerCode[at]));
  }
  return code;
}

std::string GuestName(Chance& chance) {
  return std::string(kGuestPrefix) + std::to_string(chance.KwRandom(1000, 2000));
}

std::vector<int> ShuffledAvatars(Chance& chance) {
  std::vector<int> avatars = {2,   3,   4,   5,   6,   7,   8,   9,   10,  12,  13,  14,  15,  16,  17,  18,  19,
                              20,  21,  22,  23,  25,  26,  27,  28,  29,  30,  31,  32,  33,  34,  35,  36,  37,
                              38,  39,  40,  41,  42,  43,  45,  49,  50,  51,  54,  56,  57,  58,  59,  61,  63,
                              64,  65,  66,  67,  68,  70,  72,  73,  75,  76,  78,  79,  80,  83,  84,  85,  86,
                              88,  90,  91,  92,  93,  94,  95,  96,  97,  99,  100, 106, 108, 109, 117, 121, 124,
                              125, 126, 141, 143, 145, 148, 156, 157, 158, 159, 161, 163, 166, 168, 173, 178, 182,
                              186, 191, 194, 199, 200, 202, 203, 205, 206, 207, 208, 209, 210, 211, 212, 214, 215};
  chance.Shuffle(avatars);
  // Inserted after the shuffle, so that the default stays first. With the 119 numbers above it
  // makes 120, the six pages of twenty that the picker indexes; keep that total when changing the
  // list.
  avatars.insert(avatars.begin(), art::kDefaultAvatar);
  return avatars;
}

void ReplaceWithdrawn(std::vector<int>& avatars, const std::vector<int>& replacements) {
  // A last number without a partner is ignored: {4, 220, 7} turns 4 into 220 and leaves 7 alone.
  for (std::size_t pair = 0; pair + 1 < replacements.size(); pair += 2) {
    const auto withdrawn = std::ranges::find(avatars, replacements[pair]);
    if (withdrawn != avatars.end()) *withdrawn = replacements[pair + 1];
  }
}

}  // namespace talvocar
