/*
 * Fills in the result of a scored game, slides in the panel that suits it, and sends the answer to
 * the hub. Both ways to open it end in SlideIn, which presents the dialog and then raises the
 * congratulations. A blinking line runs on its own timer until Close kills it.
 */
#include "ui/end_dialog.h"

#include <algorithm>

#include "app/app.h"
#include "app/number_text.h"
#include "ui/widgets/avatar_view.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/stars.h"

namespace talvocar {
namespace {

constexpr Seconds kSlideTime = 0.8s;
constexpr Seconds kBlinkStep = 0.2s;
constexpr double kPanelY = 600;

struct VerdictLook {
  const char* text;
  Color color;
};

constexpr VerdictLook LookOf(Verdict verdict) {
  if (verdict == Verdict::kWon) return {"YOU WIN", art::kGood};
  if (verdict == Verdict::kLost) return {"YOU LOOSE", art::kBad};
  return {"TIE GAME", art::kAccent};
}

}  // namespace

void O_ENDGAME::Open(int score, int best) {
  stars_->SetLevel(fg.gExperienceObject.LV_1);
  experience_->SetVal(fg.gExperienceObject.XP_1);
  T_SCORE->SetText(SeparateurMilier(score));
  T_BEST->SetText(SeparateurMilier(std::max(score, best)));
  t_NEWRECORD->SetVisible(false);
  // An equal score is no record: with a best of 900, a score of 900 leaves the line hidden and 901
  // makes it blink.
  if (score > best) Blink(*t_NEWRECORD);
  SlideIn(kScoreView);
}

void O_ENDGAME::OpenOnLineDefi(Verdict verdict, const Champion& champion, int score, int champion_score) {
  SCORE->SetText(SeparateurMilier(score));
  SCORE_V->SetText(SeparateurMilier(champion_score));
  NAME->SetText(champion.SelectName);
  AVATAR->SetPlayerAvatar(champion.SelectAvatar);
  AVATAR->SetPlayerCertifed(champion.PLAYER_CODE, fg.TABCERTFIED);
  own_avatar_->SetPlayerAvatar(fg.UserAvatar);
  own_avatar_->SetPlayerCertifed(fg.USER_LOGIN, fg.TABCERTFIED);
  t_YOULOOSE->SetText(LookOf(verdict).text);
  t_YOULOOSE->SetColor(LookOf(verdict).color);
  t_YOULOOSE->SetVisible(true);
  Blink(*t_YOULOOSE);
  SlideIn(kDuelView);
}

void O_ENDGAME::OnPress(const Press& press) {
  if (press.Hits("iO_BTN_OK_WINDOW")) return Close(true);
  if (press.Hits("iO_BTN_CLOSE_WINDOW")) return Close(false);
}

void O_ENDGAME::SlideIn(Frame view) {
  SetFrame(view);
  iO_ENDGAME_SUB->SetVisible(view == kScoreView);
  iO_ENDGAME_SUB_W->SetVisible(view == kDuelView);
  Node& panel = view == kScoreView ? *iO_ENDGAME_SUB : *iO_ENDGAME_SUB_W;
  // The panel is 780 high and placed by its middle, so at -600 it ends at -210, above the top
  // edge.
  panel.SetY(-kPanelY);
  panel.Tween({.y = kPanelY}, {.duration = kSlideTime, .ease = Ease::kBackOut});
  Present();
  // The game that this closes has just raised them; they are read first, and this is what they leave.
  fg.RaiseCongratulations();
}

// Each step flips the line and arms the next one. The handle holds just the latest step, so one
// kill stops the chain, and a second chain must not start beside it.
void O_ENDGAME::Blink(Node& line) {
  TweenRecord = After(kBlinkStep, [this, &line] {
    line.SetVisible(!line.visible());
    Blink(line);
  });
}

void O_ENDGAME::Close(bool play_again) {
  TweenRecord.Kill();
  Dismiss();
  // With no hub the answer goes nowhere.
  if (fg.iO_MENU_DEALER_GAME != nullptr) fg.iO_MENU_DEALER_GAME->EndGame(play_again);
}

}  // namespace talvocar
