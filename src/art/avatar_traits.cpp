/*
 * Makes up the looks of the avatars from a random sequence with a fixed seed, and keeps them in a
 * table that TraitsOf builds on its first call. A face is drawn again until it differs from those
 * before it and from the default. Each draw moves the sequence on, so adding, dropping or
 * reordering one changes the avatars that follow.
 */
#include "art/avatar_traits.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "platform/chance.h"

namespace talvocar::art {
namespace {

/// A cap and dark glasses: anybody at a poker table.
constexpr AvatarTraits kDefaultTraits{
    .features = {.complexion = Complexion::kMedium, .hair = Hair::kShort, .hat = Hat::kCap, .glasses = Glasses::kDark},
    .clothes = Clothes::kHoodie,
    .cloth_color = 1,
    .ground_color = 3,
};

template <class T>
T OneOf(Chance& chance, std::initializer_list<T> choices) {
  return choices.begin()[chance.Below(static_cast<int>(choices.size()))];
}

// A colour listed twice fills two of the seven slots: blond has two on a light face, one on a dark
// one and none on a medium one.
HairColor DrawHairColor(Chance& chance, Complexion complexion) {
  using enum HairColor;
  if (complexion == Complexion::kLight) return OneOf(chance, {kJet, kBrown, kGrey, kRed, kRed, kBlond, kBlond});
  if (complexion == Complexion::kMedium) return OneOf(chance, {kJet, kJet, kJet, kBrown, kBrown, kGrey, kRed});
  return OneOf(chance, {kJet, kJet, kJet, kJet, kGrey, kGrey, kBlond});
}

Hair DrawHair(Chance& chance, const Features& face) {
  using enum Hair;
  if (face.hat != Hat::kNone) return face.woman ? kLong : kShort;
  return face.woman ? OneOf(chance, {kLong, kBob, kBun, kBraids, kCurly})
                    : OneOf(chance, {kBald, kShort, kQuiff, kCurly});
}

Features DrawFeatures(Chance& chance, int face_kind) {
  // Kind 3 is a woman, since 3 is odd, of medium complexion, since 3 / 2 = 1.
  Features face{.woman = face_kind % 2 == 1, .complexion = static_cast<Complexion>(face_kind / 2)};
  face.hair_color = DrawHairColor(chance, face.complexion);
  if (chance.Below(3) == 0) face.hat = OneOf(chance, {Hat::kCap, Hat::kBrimmed, Hat::kWoolly});
  // Has to come after the hat, which settles the hair without a draw.
  face.hair = DrawHair(chance, face);
  if (chance.Below(3) == 0) face.glasses = OneOf(chance, {Glasses::kClear, Glasses::kDark});
  if (face.woman) {
    face.earrings = chance.Below(2) == 0;
  } else if (chance.Below(2) == 0) {
    face.beard = OneOf(chance, {Beard::kMoustache, Beard::kGoatee, Beard::kFull, Beard::kFull});
  }
  return face;
}

std::vector<AvatarTraits> DrawAllTraits() {
  Chance chance(52);
  std::vector<AvatarTraits> all;
  const auto taken = [&all](const Features& face) {
    // Clothes, grin and colours do not count as a difference. The default joins the list last, so
    // it is checked apart.
    return face == kDefaultTraits.features || std::ranges::find(all, face, &AvatarTraits::features) != all.end();
  };
  for (int number = 1; number < kDefaultAvatar; ++number) {
    Features face = DrawFeatures(chance, FaceKindOf(number));
    while (taken(face)) face = DrawFeatures(chance, FaceKindOf(number));
    // Braces evaluate from left to right, which fixes the order of these draws.
    all.push_back({face, OneOf(chance, {Clothes::kShirt, Clothes::kSuit, Clothes::kHoodie}), chance.Below(3) == 0,
                   chance.Below(2), chance.Below(kClothColors), number * 3 % kGroundColors});
  }
  all.push_back(kDefaultTraits);
  return all;
}

}  // namespace

const AvatarTraits& TraitsOf(int number) {
  static const std::vector<AvatarTraits> kAll = DrawAllTraits();
  // The default avatar is the last entry, at index kDefaultAvatar - 1.
  return kAll[AvatarOrDefault(number) - 1];
}

}  // namespace talvocar::art
