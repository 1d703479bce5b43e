/*
 * Checks the texts of numbers and times, then an offline start, the version shown and what a save
 * writes. The tests of the application prepare the store, the transport or the platform text
 * before starting it, then read the screen or the store.
 */
#include "support/app_test.h"

#include <nlohmann/json.hpp>

#include "app/number_text.h"

namespace talvocar {
namespace {

TEST(NumberText, GroupsThousandsAndCountsDown) {
  // Grouping begins at 1000, and a negative number stays ungrouped.
  for (const auto& [number, text] : {std::pair{0, "0"},
                                     {999, "999"},
                                     {1000, "1,000"},
                                     {999999, "999,999"},
                                     {1000000, "1,000,000"},
                                     {-1500, "-1500"}}) {
    EXPECT_EQ(SeparateurMilier(number), text);
  }
  // Hours appear only when there are some: 3725 is 1 hour, 2 minutes and 5 seconds, while 3599
  // keeps two parts. From 100 hours on, the first part simply grows a digit.
  for (const auto& [seconds, text] :
       {std::pair{0, "00:00"}, {3599, "59:59"}, {3725, "01:02:05"}, {360000, "100:00:00"}}) {
    EXPECT_EQ(convertToHHMMSS(seconds), text);
  }
}

TEST_F(AppTest, AnOfflineStartSaysSoAndEndsOnTheMenu) {
  headless.Start(store, offline);
  Wait(2s);
  EXPECT_THAT(TextAt("O_ALERT/LEBELLE"), testing::StartsWith("You are not connected to internet."));
  Tap("O_BTN_YES");
  Tap("AVATAR_P");
  EXPECT_EQ(TextAt("O_ALERT/LEBELLE"), "\r\ryou are not connected to the internet, log in to change your avatar.");
  EXPECT_EQ(app().children().back()->name(), "BgMask");
}

TEST_F(AppTest, TheVersionFollowsThePlatform) {
  for (const auto& [platform, version] : {std::pair{"AND 14", "00032"}, {"IOS 17", "00032"}, {"linux", "999"}}) {
    headless.runtime().version_text = platform;
    Start();
    Tap("HELP");
    EXPECT_EQ(TextAt("TextcVersion"), version);
    EXPECT_EQ(TextAt("OS"), platform);
  }
}

TEST_F(AppTest, ASaveWritesTheFirstLaunchAndThePlayedGamesAsNothingChangesThem) {
  store.Write("TALVOCAR", {{"FIRSTLAUNCH", true},
                           {"NbPartiesPlayedOM", 3},
                           {"NbPartiesPlayedHE", 4},
                           {"gBestScoresObject", {{"SC_13", 950}}}});
  Start();  // the new account is saved
  const Json saved = store.Read("TALVOCAR");
  // The stored record has no USER_LOGIN, so the start makes a code of five characters, and the
  // save carries the best score over.
  EXPECT_THAT(saved["USER_LOGIN"].get<std::string>(), testing::SizeIs(5));
  EXPECT_EQ(saved["gBestScoresObject"]["SC_13"], 950);
  EXPECT_EQ(saved["FIRSTLAUNCH"], false);
  EXPECT_EQ(saved["NbPartiesPlayedOM"], 0);
  EXPECT_EQ(saved["NbPartiesPlayedHE"], 0);
}

}  // namespace
}  // namespace talvocar
