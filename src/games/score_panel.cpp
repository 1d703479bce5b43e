/*
 * Counts totals up on the panel and switches its right side between the best score and the
 * champion. Both forms of `Init` first go through the panel's `Reset`, which picks the side and
 * zeroes the totals, and then fill in their own side.
 */
#include "games/score_panel.h"

#include "app/number_text.h"
#include "ui/widgets/avatar_view.h"

namespace talvocar {

void Tally::Reset(int value) {
  // A count still running would overwrite the new text at its next step.
  count_.Kill();
  target_ = value;
  SetText(SeparateurMilier(value));
}

void Tally::CountTo(int target, Seconds time) {
  // Keeps the old target before it is replaced below. A count from 100 to 300 that is cut short at
  // 180 is followed by one from 300. Subtracting as `double` keeps a large difference from
  // overflowing.
  const auto show = [this, from = target_, target](double progress) {
    const int shown = static_cast<int>(from + (target - static_cast<double>(from)) * progress);
    SetText(SeparateurMilier(shown));
    if (on_count) on_count(shown);
  };
  target_ = target;
  count_.Kill();
  count_ = Tween({}, {.duration = time, .on_step = show});
}

void O_GAME_SCORE::Init(int best) {
  Reset(kAlone);
  vBestScore = best;
  BestScore->SetText(SeparateurMilier(best));
  CurScore->on_count = [this](int shown) {
    // `vBestScore` stays at its starting value, so the line moves only once the player has passed
    // it.
    if (shown > vBestScore) BestScore->SetText(SeparateurMilier(shown));
  };
}

void O_GAME_SCORE::Init(const Champion& champion, const std::vector<std::string>& certified) {
  Reset(kDuel);
  VILLAIN_NAME->SetText(champion.SelectName);
  AVATAR->SetPlayerAvatar(champion.SelectAvatar);
  AVATAR->SetPlayerCertifed(champion.PLAYER_CODE, certified);
}

void O_GAME_SCORE::AfficheNbPoints(int points) {
  txtCurScore->SetText(SeparateurMilier(points) + " POINTS");
  txtCurScore->SetVisible(true);
}

void O_GAME_SCORE::BlinkVilain() {
  AVATAR->SetScale(1);  // a pulse that cuts another short must still end at the normal size
  AVATAR->Tween({.scale = 0.9}, {.duration = 0.2s, .ease = Ease::kExpoInOut, .repeats = 11});
}

void O_GAME_SCORE::Reset(Frame view) {
  SetFrame(view);
  best_side_->SetVisible(view == kAlone);
  champion_side_->SetVisible(view == kDuel);
  CurScore->Reset(0);
  CurScoreVilain->Reset(0);
  HidePoints();
}

}  // namespace talvocar
