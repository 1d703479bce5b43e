#include "pushfold/range.h"

#include <gtest/gtest.h>

#include "pushfold/hand_names.h"

namespace talvocar::pushfold {
namespace {

TEST(HandClass, LiesAboveTheDiagonalWhenSuitedAndBelowItWhenNot) {
  EXPECT_EQ(HandClass(Rank::kKing, Rank::kAce, true), HandClass::At(0, 1));
  EXPECT_EQ(HandClass(Rank::kSeven, Rank::kTwo, false), HandClass::At(12, 7));
  EXPECT_EQ(NameOf(HandClass::At(12, 7)), "72o");
  EXPECT_FALSE(HandClass(Rank::kSeven, Rank::kSeven, true).suited());
  for (const HandClass hand : kHandClasses) EXPECT_EQ(HandClass::FromName(NameOf(hand)), hand);
  for (const char* name : {"", "A", "AK", "KAs", "AAs", "aks", "AXo"}) EXPECT_FALSE(HandClass::FromName(name)) << name;
}

TEST(MakeTable, ReadsEveryFormOfToken) {
  const std::pair<const char*, const char*> cases[] = {
      {"", ""},
      {" ", ""},
      {"AA+", "AA"},
      {"JJ+", "AA KK QQ JJ"},
      {"JJ", "AA KK QQ JJ"},
      {"KJs+", "KQs KJs"},
      {"KJo+", "KQo KJo"},
      {"AKo+", "AKo"},
      {"KJ+", "KQs KJs KQo KJo"},
      {"T9s ", "T9s"},
      {"KQo", "KQo"},
      {"ak", "AKo"},
      {"A5s-A3s", "A5s A4s A3s"},
      {"KTo-K9o", "KTo K9o"},
      {"A3s-A5s", ""},
      {" 32s  QQ+ kk", "AA KK QQ 32s"},
      {"Ax+", "AA AKs AQs AJs ATs A9s A8s A7s A6s A5s A4s A3s A2s AKo AQo AJo ATo A9o A8o A7o A6o A5o A4o A3o A2o"},
  };
  for (const auto& [text, hands] : cases) EXPECT_EQ(NamesOf(MakeTable(text)), hands) << text;

  EXPECT_EQ(ClassCount(MakeTable("2X+")), 169);
  EXPECT_EQ(MakeTable("Ax+ Kx+"), MakeTable("Kx+"));
  EXPECT_EQ(NamesOf(MakeTable("22+ 8x+ 72s+ 73o+ 62s+ 63o+ 52s+ 53o+ 42s+ 32s"), false), "43o 72o 62o 52o 42o 32o");
}

TEST(MakeTable, IgnoresATokenOutsideTheGrammarAndKeepsTheOthers) {
  for (const std::string token : {"A", "+", "Ax", "xx+", "xAs", "1x+", "A1s+", "Z9o", "2As", "2A+", "A2x+", "A2s*",
                                  "A5s-", "A5s-A1s", "A5s-A0s", "AQs-ATs", "A5x-A3x", "A5s-K3s", "\xC3\xA9+"}) {
    EXPECT_EQ(NamesOf(MakeTable("AA " + token + " 32o")), "AA 32o") << token;
  }
}

TEST(ShareText, IsCutToFourCharacters) {
  const std::pair<int, const char*> cases[] = {{0, "0%"},     {1, "0.59%"},   {5, "2.95%"},
                                               {12, "7.10%"}, {15, "8.87%"},  {17, "10.0%"},
                                               {63, "37.2%"}, {168, "99.4%"}, {169, "100%"}};
  for (const auto& [classes, text] : cases) EXPECT_EQ(ShareText(classes), text);
}

}  // namespace
}  // namespace talvocar::pushfold
