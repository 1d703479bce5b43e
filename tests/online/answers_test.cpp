/*
 * Checks how the client reads what the server sends: version demands, settings, leaderboards,
 * permissions to start and game records. The answers are built by hand, many of them malformed,
 * and each expectation fixes what a missing, mistyped or huge value turns into.
 */
#include "online/answers.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "online/game_record.h"

namespace talvocar {
namespace {

using testing::ElementsAre;

// Character order decides, not the number: "32" is above "00032" because '3' follows '0', and
// "9990" is above "999" because it goes on after the same beginning. A missing or empty demand
// refuses nobody.
TEST(ServerSettings, VersionsAreComparedAsTexts) {
  const std::pair<Json, bool> cases[] = {
      {"00033", true}, {"00032", false}, {"32", true}, {"", false}, {nullptr, false}};
  for (const auto& [required, refused] : cases) {
    EXPECT_EQ(IsOutOfDate({{"TESTVERSION", "OUI"}, {"VERSION_IOS", required}}, "00032", "IOS 17"), refused) << required;
  }
  EXPECT_FALSE(IsOutOfDate({{"TESTVERSION", "NON"}, {"VERSION_IOS", "9"}}, "00032", "IOS 17"));
  // An AND device is judged neither by VERSION nor by VERSION_IOS, while Linux goes by VERSION.
  EXPECT_FALSE(IsOutOfDate({{"TESTVERSION", "OUI"}, {"VERSION", "9"}, {"VERSION_IOS", "9"}}, "00032", "AND 12"));
  EXPECT_FALSE(IsOutOfDate({{"TESTVERSION", "OUI"}, {"VERSION", "00033"}}, "999", "Linux"));
  EXPECT_TRUE(IsOutOfDate({{"TESTVERSION", "OUI"}, {"VERSION", "9990"}}, "999", "Linux"));
}

TEST(ServerSettings, EachAnswerReplacesThemAllButUnsoundBasePoints) {
  SavedState saved;
  RunState run;
  const auto base_points = [&] { return std::array{run.xp_PLAYGAME, run.xp_TODAYCHAMPION, run.xp_BYC_BEAT}; };
  ApplyServerSettings(Json::parse(R"({"TABEXCLU": [3, 4], "TABSWITCH": [17, 250], "TABCERTFIED": ["AA11A"],
      "MAXSPEED_HE": "3.9", "MAXSPEED_OM": 5, "PASMAX_HE": 0.25, "PASMAX_OM": "0.5", "PUBRATE": "10",
      "XP_PARAM": "2,60.5,30"})"),
                      saved, run);
  EXPECT_THAT(saved.TABEXCLU, ElementsAre(3, 4));
  EXPECT_THAT(saved.TABSWITCH, ElementsAre(17, 250));
  EXPECT_THAT(run.TABCERTFIED, ElementsAre("AA11A"));
  // Numbers may come as text, and whole-number settings drop the fraction, so "3.9" becomes 3.
  EXPECT_EQ(std::tie(run.MAXSPEED_HE, run.MAXSPEED_OM, run.PASMAX_HE, run.PASMAX_OM, run.PUBRATE),
            std::tuple(3, 5, 0.25, 0.5, 10));
  EXPECT_THAT(base_points(), ElementsAre(2, 60, 30));

  // Two base points instead of three leave all the old ones in place. The other settings do not
  // survive: a TABEXCLU that is no list empties it, and the absent PUBRATE falls to 0.
  ApplyServerSettings({{"XP_PARAM", "7,8"}, {"TABEXCLU", "none"}}, saved, run);
  EXPECT_THAT(base_points(), ElementsAre(2, 60, 30));
  EXPECT_TRUE(saved.TABEXCLU.empty());
  EXPECT_EQ(run.PUBRATE, 0);

  ApplyServerSettings({{"XP_PARAM", "x,-5,1e30"}, {"TABEXCLU", std::vector(100'000, 1)}}, saved, run);
  // Three parts are enough for the text to be taken, each then forced into range: "x" and -5 give
  // 0, and 1e30 stops at 1001.
  EXPECT_THAT(base_points(), ElementsAre(0, 0, 1001));
  EXPECT_LE(saved.TABEXCLU.size(), 2000U) << "it goes into the record that holds the account";
}

TEST(Answers, NonsenseCountsAsAbsentAndHugeValuesAreCutDown) {
  const Leaderboard board = ReadLeaderboard(Json::parse(R"({"TAB": [7, [], {}, ["A", [], "9", 1e99, 3], 0, 0, 0],
                                                            "PLAYERSCORE": [{}]})"));
  // Of seven entries five rows remain. The nonsense ones keep their places, so the row of "A" is
  // still at index 3.
  ASSERT_EQ(board.TAB.size(), 5U);
  EXPECT_THAT(board.TAB[3], testing::FieldsAre("A", "", 9, 0, 0));
  EXPECT_THAT(board.PLAYERSCORE, testing::Optional(testing::FieldsAre(0, 0)));
  EXPECT_FALSE(ReadLeaderboard({{"PLAYERSCORE", Json::array()}}).PLAYERSCORE);

  EXPECT_TRUE(ReadStartPermission({{"SEED", 7}}, Game::kNuts, PlayMode::kDay).allowed);
  EXPECT_FALSE(ReadStartPermission({{"YES", true}, {"BYCDATA", {1}}}, Game::kNuts, PlayMode::kDuel).allowed);
  // The é takes two bytes, the 128th and 129th, and the cut comes before it so that no half
  // character is left.
  EXPECT_EQ(ShortTextOf(std::string(127, 'x') + "é" + std::string(9999, 'x')), std::string(127, 'x'));
  // A time far too large must stay in the future and not wrap round into the past.
  EXPECT_GT(TimeOf(1e300), WallTime());
}

TEST(GameRecordText, IsWrittenAndReadAsOtherClientsDo) {
  EXPECT_EQ(EncodeGameRecord({{2, -1, 0.5}, {100000, 12, 0.00001}}), "[2,-1,0.5][100000,12,0.00001]");
  EXPECT_EQ(EncodeGameRecord({}), "[");
  EXPECT_EQ(EncodeGameRecord(GameRecord(1)), "[]");

  // A row ends at "]" and loses its first character, whatever it is, so "x3,4]" reads as 3 and 4
  // and the unclosed "[5" is dropped. An empty number reads as 0, which is why "[]" comes back as
  // a row holding one zero.
  const std::pair<const char*, GameRecord> cases[] = {{"", {}},
                                                      {"[", {}},
                                                      {"[]", {{0.0}}},
                                                      {"]", {{0.0}}},
                                                      {"[6,-1,]", {{6, -1, 0}}},
                                                      {"[2,-1,0.5]x3,4][5", {{2, -1, 0.5}, {3, 4}}}};
  for (const auto& [text, rows] : cases) EXPECT_EQ(DecodeDataPartieString(text), rows) << text;
  // NaN is not equal even to itself, so this case needs matchers and cannot stand in the table
  // above.
  EXPECT_THAT(DecodeDataPartieString("[1x,inf]"), ElementsAre(ElementsAre(testing::IsNan(), testing::IsNan())));
}

}  // namespace
}  // namespace talvocar
