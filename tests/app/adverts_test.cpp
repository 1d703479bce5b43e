/*
 * Drives the application through visits to the odds calculator and a game, and checks when
 * interstitials and the banner show. The fixture supplies the advert ids, and a test may change
 * the transport or the settings before it starts the application.
 */
#include "support/app_test.h"
#include "support/blank_modules.h"

namespace talvocar {
namespace {

class Advertising : public AppTest {
 protected:
  void SetUp() override { settings.ios_ads = {"app", "banner", "interstitial"}; }

  /// Visits the odds calculator, and tells whether an interstitial came first.
  bool VisitShowsInterstitial() {
    OpenModule("BTN_W_4");
    const bool shown = Shows("interstitial");
    if (shown) Tap("close_advert");
    EXPECT_FALSE(Shows("banner"));
    Tap("odds 1");
    Wait(2s);
    return shown;
  }
};

TEST_F(Advertising, InterstitialsKeepTheirDistanceWhateverAGameKills) {
  Start(BlankTools());
  EXPECT_TRUE(Shows("banner"));
  EXPECT_TRUE(VisitShowsInterstitial());
  EXPECT_TRUE(Shows("banner"));

  app().PUBRATE = 2;  // the wait that is running keeps its five minutes
  // Clears the stage's scheduler, which the wait between two interstitials must outlive.
  stage().scheduler().KillAll();
  Wait(290s);
  EXPECT_FALSE(VisitShowsInterstitial());
  // The refused visit did not restart the wait, so its own time and these seconds complete the
  // five minutes.
  Wait(5s);
  EXPECT_TRUE(VisitShowsInterstitial());
  // The interstitial just shown began a wait at the new rate, so two minutes are enough.
  Wait(2min);
  EXPECT_TRUE(VisitShowsInterstitial());
}

TEST_F(Advertising, AGameThatOpensUnderAnInterstitialWaitsPausedUntilItCloses) {
  Start();
  OpenModule("BTN_P_1");
  Tap("START");
  Wait(1s);  // the server allows the start
  ASSERT_TRUE(Shows("interstitial"));
  Wait(60s);  // longer than the first hand's time
  EXPECT_FALSE(Shows("iO_QUITGAME"));
  Tap("close_advert");
  Wait(6s);
  EXPECT_TRUE(Shows("O_DEAL_MAIN/PLAYER_1"));
  EXPECT_FALSE(Shows("O_DEAL_MAIN/WINLOOSE"));
  EXPECT_FALSE(Shows("iO_QUITGAME"));
}

TEST_F(Advertising, NothingShowsOfflineOrWithoutIds) {
  transport = &offline;
  Start(BlankTools());
  EXPECT_FALSE(VisitShowsInterstitial());
  EXPECT_FALSE(Shows("banner"));

  transport = &embedded;
  settings = {};
  Start(BlankTools());
  EXPECT_FALSE(VisitShowsInterstitial());
  EXPECT_FALSE(Shows("banner"));
}

TEST_F(Advertising, ABannerThatLoadsLateWaitsUntilItsPlaceIsFree) {
  transport = &offline;
  Start(BlankTools());
  OpenModule("BTN_W_4");
  // The offline start showed no banner; this call brings one while the calculator is open.
  app().adverts.Init_Adverts();
  Wait(1s);
  EXPECT_FALSE(Shows("banner"));
  Tap("odds 1");
  EXPECT_TRUE(Shows("banner"));
}

}  // namespace
}  // namespace talvocar
