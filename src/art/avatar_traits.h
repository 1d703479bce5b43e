#pragma once

#include <cstdint>

#include "platform/backend_rules.h"

namespace talvocar::art {

using talvocar::kAvatarCount;
using talvocar::kDefaultAvatar;

/// `number` if it has a picture, else the default.
constexpr int AvatarOrDefault(int number) { return number >= 1 && number <= kAvatarCount ? number : kDefaultAvatar; }

enum class Complexion : std::uint8_t { kLight, kMedium, kDark };
enum class HairColor : std::uint8_t { kJet, kBrown, kGrey, kRed, kBlond };
enum class Hair : std::uint8_t { kBald, kShort, kQuiff, kCurly, kLong, kBob, kBun, kBraids };
enum class Hat : std::uint8_t { kNone, kCap, kBrimmed, kWoolly };
enum class Glasses : std::uint8_t { kNone, kClear, kDark };
enum class Beard : std::uint8_t { kNone, kMoustache, kGoatee, kFull };
enum class Clothes : std::uint8_t { kShirt, kSuit, kHoodie };

/// What a player can ask about a face with a yes/no question. No two avatars share all of it.
struct Features {
  bool woman = false;
  Complexion complexion{};
  HairColor hair_color{};
  Hair hair{};  ///< Under a hat it is always short on a man and long on a woman, so no difference is hidden.
  Hat hat{};
  Glasses glasses{};
  Beard beard{};
  bool earrings = false;

  bool operator==(const Features&) const = default;
};

struct AvatarTraits {
  Features features;
  Clothes clothes{};
  bool grins = false;
  int skin_shade = 0;  ///< 0 or 1, within the complexion.
  int cloth_color = 0;
  int ground_color = 0;
};

inline constexpr int kClothColors = 7;
inline constexpr int kGroundColors = 7;

/// Avatars take turns through six kinds of face, and their names through six lists to match.
inline constexpr int kFaceKinds = 6;
constexpr int FaceKindOf(int number) { return (number - 1) % kFaceKinds; }

/// The traits of that avatar: the same on every machine and in every run, since players keep an avatar by number.
const AvatarTraits& TraitsOf(int number);

}  // namespace talvocar::art
