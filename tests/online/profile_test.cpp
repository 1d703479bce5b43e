/*
 * Uses the profile window as a player would, by taps and typed keys, and checks the screen as well
 * as the requests that reach the embedded server. Each test begins with the window open and the
 * start-up requests drained. Calling Start() again within a test shows what outlasts a restart.
 */
#include <set>

#include "online/online_test.h"

namespace talvocar {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct ProfileTest : OnlineTest {
  void SetUp() override {
    Start();
    guest = app().UserName;
    Tap("AVATAR_P");
    Sent();
  }

  // Cell names have two digits, so 7 reads "A_07" and 12 reads "A_12".
  int AvatarIn(int cell) const { return FrameAt((cell < 10 ? "A_0" : "A_") + std::to_string(cell) + "/iPO_AVATAR"); }
  // A page's button stands on frame 2 while its page is on view; pages count from 0.
  bool OnPage(int page) const { return FrameAt("PAST_" + std::to_string(page)) == 2; }

  // The name given at the start, which must remain after a refusal.
  std::string guest;
};

TEST_F(ProfileTest, ANewNameIsTestedInUpperCaseAndLasts) {
  EXPECT_EQ(TextAt("O_WEB_LOGIN/NAME"), guest);
  EXPECT_EQ(TextAt("O_WEB_LOGIN/ID"), app().USER_LOGIN);
  // Five characters are typed, yet the name counts as shorter than three, so some of them are not
  // accepted.
  EnterNickname("a_é'b");
  Tap("dOK");
  EXPECT_EQ(TakeAlert(), "\r\rYou'r name must have a minumum of 3 characters");

  // The return key ends the entry: what follows it is dropped, while the comma, the space and the
  // hyphen stay.
  EnterNickname("nit, 7-2\rignored");
  Tap("dOK");
  EXPECT_EQ(FrameAt("O_WAIT_OBJ"), 2);
  EXPECT_THAT(Sent(), ElementsAre("USERNAMEEXIST", "USERUPDATE"));
  EXPECT_TRUE(OnMenu() && !Shows("O_WEB_LOGIN"));
  Start();
  EXPECT_EQ(app().UserName, "NIT, 7-2");
}

TEST_F(ProfileTest, ARefusedNameIsNeverThePlayers) {
  Stranger("AA11A").Run("USERUPDATE", WirePlayer::Account("AA11A", "NIT"));
  EnterNickname("nit");
  Tap("dOK");
  Sent();
  EXPECT_THAT(TakeAlert(), HasSubstr("already being used"));

  // No answer comes at all, so the application has to give up by itself, which takes longer than
  // the two seconds of Sent().
  server.answers["USERNAMEEXIST"] = std::nullopt;
  Tap("dOK");
  Wait(10s);
  EXPECT_THAT(TakeAlert(), HasSubstr("impossible to register your login."));
  EXPECT_EQ(app().UserName, guest);

  server.answers["USERNAMEEXIST"] = Tampering::Result({{"IfExist", 0}});  // as if it were taken just afterwards
  Tap("dOK");
  Sent();
  EXPECT_THAT(TakeAlert(), HasSubstr("already being used"));
  EXPECT_EQ(app().UserName, guest);
}

// Neither OK without a change nor a pick left through CLOSE sends anything. With the name
// unchanged, a confirmed avatar sends USERUPDATE without USERNAMEEXIST before it.
TEST_F(ProfileTest, OnlyOkConfirmsAnAvatarAndNeedsNoNameTest) {
  Tap("dOK");
  Tap("AVATAR_P");
  Tap("dAVATAR");
  Tap("A_07");
  Tap("O_WEB_LOGIN/CLOSE");
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(FrameAt("AVATAR_P/iPO_AVATAR"), 300);

  Tap("AVATAR_P");
  Tap("dAVATAR");
  EXPECT_TRUE(Shows("A_01/SELECT"));
  Tap("PAST_2");
  const int picked = AvatarIn(6);
  Tap("A_06");
  Tap("dAVATAR");
  // The picker reopens on the page of the pick, with the mark moved there, although nothing has
  // been confirmed yet.
  EXPECT_TRUE(OnPage(2) && Shows("A_06/SELECT") && !Shows("A_01/SELECT"));
  Tap("CLOSE_avatar");
  Tap("dOK");
  EXPECT_THAT(Sent(), ElementsAre("USERUPDATE"));
  Start();
  EXPECT_EQ(FrameAt("AVATAR_P/iPO_AVATAR"), picked);
}

TEST_F(ProfileTest, SwipesShowEveryAvatarOnceWithTheServersReplacements) {
  // Read in pairs: 250 takes the place of 17, while 18, left without a partner, changes nothing.
  app().TABSWITCH = {17, 250, 18};
  Tap("dAVATAR");
  // A swipe back on the first page stays there, as the last swipe of the loop stays on page 5.
  Swipe({300, 400}, 101);
  std::set<int> seen;
  for (int page = 0; page < 6; ++page) {
    EXPECT_TRUE(OnPage(page));
    for (int cell = 1; cell <= 20; ++cell) seen.insert(AvatarIn(cell));
    Swipe({300, 400}, -101);
  }
  EXPECT_TRUE(OnPage(5));
  // Six pages of twenty cells give 120 different avatars only if none appears twice.
  EXPECT_EQ(seen.size(), 120U);
  EXPECT_TRUE(seen.contains(250) && seen.contains(18) && !seen.contains(17));
  Tap("OKt");
  EXPECT_FALSE(Shows("iO_WEB_AVATAR"));
  EXPECT_EQ(FrameAt("O_WEB_LOGIN/AVATAR/iPO_AVATAR"), 300);
}

TEST_F(ProfileTest, ACertifiedPlayerKeepsHisAvatar) {
  Tap("O_WEB_LOGIN/CLOSE");
  // Set while the window is closed, so that it opens with the player already on the list.
  app().TABCERTFIED = {app().USER_LOGIN};
  Tap("AVATAR_P");
  EXPECT_EQ(FrameAt("O_WEB_LOGIN/AVATAR/CADRE"), 2);
  EXPECT_FALSE(Shows("O_WEB_LOGIN/edit"));
  Tap("dAVATAR");
  EXPECT_THAT(TakeAlert(), HasSubstr("you are a certified user"));
  EXPECT_FALSE(Shows("iO_WEB_AVATAR"));
}

}  // namespace
}  // namespace talvocar
