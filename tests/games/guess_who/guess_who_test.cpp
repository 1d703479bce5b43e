/*
 * Plays the face-guessing module through its screen, from the choice of a series to the secret
 * face and back out. Every test begins with the module open and its rules closed. A round fades
 * its faces in over several seconds, the secret one last, so the waits decide which faces a check
 * finds visible.
 */
#include <set>

#include "games/guess_who/series.h"
#include "support/app_test.h"

namespace talvocar::guess_who {
namespace {

using testing::Contains;

class GuessWho : public AppTest {
 protected:
  void SetUp() override {
    Start();
    OpenModule("BTN_P_7");
    Tap("O_HELP/CLOSE_MAIN");  // the rules open with the module, and the very first tap closes them
  }
};

TEST_F(GuessWho, EachSeriesShowsFourOfItsOwnFaces) {
  for (int series = 1; series <= kSeriesCount; ++series) {
    // A set drops duplicates, so a size of 4 means four different faces.
    std::set<int> faces;
    for (const char* place : {"_01", "_02", "_03", "_04"}) {
      faces.insert(FrameAt("PIC_0" + std::to_string(series) + place + "/iPO_AVATAR"));
    }
    EXPECT_EQ(faces.size(), 4U);
    EXPECT_THAT(faces, testing::IsSubsetOf(TabSeries[series - 1]));
  }
}

TEST_F(GuessWho, FacesFadeInAndAllButTheSecretOneCanBeRuledOut) {
  Tap("dRB_SERIE_3");
  // Frames count from one and the name table from zero, hence 163 here and 162 below.
  EXPECT_EQ(FrameAt("PLAYER_15/iPO_AVATAR"), 163);
  EXPECT_EQ(TextAt("PLAYER_15/txt_name"), app().oTableAvatarName[162]);
  EXPECT_THAT(TabSeries[2], Contains(FrameAt("PLAYER_0/iPO_AVATAR")));
  Wait(1s);
  EXPECT_EQ(At("PLAYER_1").alpha(), 1);
  // The faces come one after another: after 1 s the first is there and the twentieth is still to
  // come.
  EXPECT_EQ(At("PLAYER_20").alpha(), 0);
  Wait(1.9s);
  // The secret face is still hidden at 2.9 s and has appeared by 3.9 s.
  EXPECT_EQ(At("PLAYER_0").alpha(), 0);
  Wait(1s);

  // The first tap dims a face to 0.2 and the second restores it, while the secret face ignores
  // both.
  for (const double alpha : {0.2, 1.0}) {
    Tap("PLAYER_0");
    Tap("PLAYER_20");
    Wait(0.3s);
    EXPECT_EQ(At("PLAYER_0").alpha(), 1);
    EXPECT_EQ(At("PLAYER_20").alpha(), alpha);
  }
}

TEST_F(GuessWho, LeavingIsConfirmedAndTheNextRoundStartsAfresh) {
  Tap("dRB_SERIE_1");
  Wait(2s);
  Tap("CLOSE_MAIN");
  Tap("iO_QUITGAME/O_BTN_NO");
  Tap("PLAYER_2");
  Wait(0.5s);
  EXPECT_EQ(At("PLAYER_2").alpha(), 0.2);

  Tap("CLOSE_MAIN");
  Tap("iO_QUITGAME/O_BTN_YES");
  Tap("dRB_SERIE_2");
  // The first round began 4.5 s ago by now, long enough for a fade-in left over from it to show
  // the secret face, which this round still hides at 2 s.
  Wait(2s);
  EXPECT_EQ(At("PLAYER_2").alpha(), 1);
  EXPECT_EQ(At("PLAYER_0").alpha(), 0) << "the last round's fade-in came through";

  Tap("CLOSE_MAIN");
  Tap("iO_QUITGAME/O_BTN_YES");
  Tap("O_GUESSWHO/CLOSE");
  EXPECT_FALSE(Shows("O_GUESSWHO"));
}

}  // namespace
}  // namespace talvocar::guess_who
