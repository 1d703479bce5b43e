/*
 * Checks that avatars can be told apart, that two known faces stay as they are, and that the names
 * are distinct.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/avatar_names.h"
#include "art/avatar_traits.h"

namespace talvocar::art {
namespace {

TEST(Avatars, AnyTwoDifferInSomethingThatAPlayerCanAskAbout) {
  for (int one = 1; one <= kAvatarCount; ++one) {
    // Comparing with the lower numbers alone meets each pair once.
    for (int other = 1; other < one; ++other) {
      ASSERT_NE(TraitsOf(one).features, TraitsOf(other).features) << one << " and " << other;
    }
  }
}

// Players keep an avatar by its number, so a change to the draw would change their faces.
TEST(Avatars, KeepTheirFaces) {
  // Fields left out here keep their defaults, so the comparison covers them too.
  EXPECT_EQ(TraitsOf(10).features, (Features{.woman = true,
                                             .complexion = Complexion::kMedium,
                                             .hair = Hair::kLong,
                                             .hat = Hat::kBrimmed,
                                             .earrings = true}));
  EXPECT_EQ(
      TraitsOf(43).features,
      (Features{
          .hair_color = HairColor::kRed, .hair = Hair::kCurly, .glasses = Glasses::kDark, .beard = Beard::kFull}));
  // Comparing addresses shows that numbers out of range get the default avatar's own entry, not a
  // copy.
  for (const int without_picture : {-1, 0, 301}) EXPECT_EQ(&TraitsOf(without_picture), &TraitsOf(kDefaultAvatar));
}

TEST(Avatars, HaveNamesOfTheirOwn) {
  const std::vector<std::string> names = initPlayerName();
  // The set drops repeats, so this counts the distinct names, however long the list is.
  EXPECT_EQ(std::set(names.begin(), names.end()).size(), 227U);
}

}  // namespace
}  // namespace talvocar::art
