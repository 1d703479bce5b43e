/*
 * Checks the main menu's tabs, its opening and closing of modules, and the level and avatar it
 * shows. SetUp() starts the application with blank tools; a test that calls Start() again looks at
 * what the new start reads back from the store.
 */
#include "ui/main_menu.h"

#include <nlohmann/json.hpp>

#include "support/app_test.h"
#include "support/blank_modules.h"

namespace talvocar {
namespace {

class MainMenu : public AppTest {
 protected:
  void SetUp() override { Start(BlankTools()); }
  // Buttons slide in from outside the stage, so a button counts as in sight once its centre lies
  // on it.
  bool InSight(std::string_view button) const { return kStage.Contains(At(button).Bounds().center()); }
};

TEST_F(MainMenu, StartsOnPlayAndRemembersItsTab) {
  EXPECT_TRUE(InSight("BTN_P_7"));
  EXPECT_FALSE(InSight("BTN_W_1"));
  Tap("bWORK");
  Wait(0.4s);
  EXPECT_TRUE(InSight("BTN_W_1"));
  EXPECT_FALSE(InSight("BTN_W_5")) << "the buttons arrive one after another";

  Start();
  EXPECT_EQ(FrameAt("bWORK"), 1);
  EXPECT_TRUE(InSight("BTN_W_5"));
  EXPECT_FALSE(InSight("BTN_P_1"));

  // No tab answers to 7, and the menu falls back to the PLAY buttons.
  store.Write("TALVOCAR_M", {{"Mode", 7}});
  Start();
  EXPECT_TRUE(InSight("BTN_P_1"));
}

TEST_F(MainMenu, EachToolOpensAndHandsBackAfterHalfASecond) {
  for (const auto& [button, module] : {std::pair{"BTN_W_1", "push-fold 1"},
                                       {"BTN_W_2", "push-fold 2"},
                                       {"BTN_W_3", "push-fold 3"},
                                       {"BTN_W_5", "odds 2"},
                                       {"BTN_W_4", "odds 1"}}) {
    OpenModule(button);
    Tap(module);
    // At 0.49 s the menu still ignores HELP and the button keeps frame 2; a full second after the
    // tap it is back at 1.
    Wait(0.49s);
    Tap("HELP");
    EXPECT_FALSE(Shows("O_HELP"));
    EXPECT_EQ(FrameAt(button), 2);
    Wait(0.51s);
    EXPECT_EQ(FrameAt(button), 1);
  }
}

TEST_F(MainMenu, OpeningAgainCannotLetASecondModuleIn) {
  Tap("bWORK");
  Wait(1s);
  Tap("BTN_W_4");
  Tap("BTN_W_5");
  app().iO_MENUG->Open();
  Wait(0.69s);
  Tap("BTN_W_4");
  Tap("HELP");
  EXPECT_FALSE(Shows("odds 1") || Shows("O_HELP"));
  Wait(2s);
  // This closes the one module that opened. Had the tap on BTN_W_5 been taken as well, "odds 2"
  // would still show.
  Tap("odds 1");
  EXPECT_FALSE(Shows("odds 1") || Shows("odds 2"));
}

TEST_F(MainMenu, ShowsTheLevelAndResetsAWithdrawnAvatar) {
  app().gExperienceObject = {3, 500};
  // Saved first, because the new start takes the level from the store. The 500 points fill half
  // the bar.
  app().SaveUserId();
  Start();
  EXPECT_TRUE(Shows("STAR_3"));
  EXPECT_FALSE(Shows("STAR_4"));
  EXPECT_EQ(At("iO_POURCENT_BARRE").width(), At("O_BARRE_XP").width() / 2);

  app().TABSWITCH = {17, 250};
  app().TABCERTFIED = {app().USER_LOGIN};
  // Both avatars stand in TABSWITCH, yet just 17 gives way to 300, while 250 stays.
  for (const auto& [avatar, shown] : {std::pair{250, 250}, {17, 300}}) {
    app().UserAvatar = avatar;
    app().iO_MENUG->UpdatePlayerId();
    EXPECT_EQ(FrameAt("AVATAR_P/iPO_AVATAR"), shown);
    EXPECT_EQ(FrameAt("AVATAR_P/CADRE"), 2);
  }
}

}  // namespace
}  // namespace talvocar
