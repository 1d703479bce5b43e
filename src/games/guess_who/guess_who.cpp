/*
 * Runs the guess-who menu and the board that it opens. Choosing a series takes the taps from the
 * menu and deals the board: twenty tiles and a secret one start faded out, and their fade-ins are
 * scheduled on a lifetime that lasts as long as the round. Leaving goes through a dialog, whose
 * yes ends that lifetime and calls back to the menu.
 */
#include "games/guess_who/guess_who.h"

#include "app/app.h"
#include "stage/stage.h"
#include "ui/dialogs.h"
#include "ui/main_menu.h"

namespace talvocar::guess_who {
namespace {

constexpr Seconds kFade = 0.3s;
constexpr double kDimmed = 0.2;

// The twentieth tile starts at 0.5 + 19/30, about 1.13 s, so the board is complete well before the
// secret face comes.
constexpr Seconds kFirstTileAppears = 0.5s;
constexpr Seconds kBetweenTiles = 1.0s / 30;
constexpr Seconds kSecretAppears = 3s;

}  // namespace

void O_WHO_PLAYER::Init(int avatar, std::string display_name) {
  KillTweens();
  SetAlpha(0);
  isActive = true;
  iPO_AVATAR->SetAvatar(avatar);
  txt_name->SetText(std::move(display_name));
}

void O_WHO_PLAYER::Fade(bool active) {
  isActive = active;
  // The start value is set outright, so a hidden tile jumps from 0 to 0.2 and fades in from there.
  SetAlpha(active ? kDimmed : 1);
  Tween({.alpha = active ? 1 : kDimmed}, {.duration = kFade});
}

void O_WHO_MAIN::Open(const Series& series) {
  // The new lifetime must exist before the calls to Deal, which dereference it.
  fg.dialog_routes.Register(DialogCode::WHO_EXITGAME, round_.emplace(), [this](bool yes) { EXITGAME(yes); });
  Present();
  for (int i = 0; i < kFacesPerSeries; ++i) Deal(*tiles_[i], series[i], kFirstTileAppears + i * kBetweenTiles);
  Deal(*secret_, DrawFace(series, fg.chance()), kSecretAppears);
}

void O_WHO_MAIN::OnPress(const Press& press) {
  if (press.Hits("CLOSE_MAIN")) {
    ClicOff();
    fg.iO_QUITGAME->Open(DialogCode::WHO_EXITGAME);
  } else if (const int tile = press.IndexIn(tiles_); tile >= 0) {
    tiles_[tile]->Flip();
  }
}

void O_WHO_MAIN::Deal(O_WHO_PLAYER& tile, int avatar, Seconds appears_after) {
  // Avatar numbers count from 1 and the names from 0: face 3 has the name at index 2.
  tile.Init(avatar, fg.oTableAvatarName[avatar - 1]);
  stage().scheduler().After(*round_, appears_after, [&tile] { tile.Affiche(); });
}

void O_WHO_MAIN::EXITGAME(bool yes) {
  if (!yes) return ClicOn();
  round_.reset();
  Dismiss();
  on_close_();
}

void O_GUESSWHO::Open() {
  Present();
  for (int series = 0; series < kSeriesCount; ++series) {
    const auto faces = DrawPreview(TabSeries[series], fg.chance());
    for (int place = 0; place < kPreviewFaces; ++place) previews_[series][place]->SetPlayerAvatar(faces[place]);
  }
  fg.Help(HelpType::WHO);
}

void O_GUESSWHO::OnPress(const Press& press) {
  if (press.Hits("CLOSE")) return Close();
  if (press.Hits("HELP")) return fg.Help(HelpType::WHO);
  if (const int series = press.IndexIn(series_buttons_); series >= 0) Start(TabSeries[series]);
}

void O_GUESSWHO::Start(const Series& series) {
  fg.Show_Inter();
  ClicOff();
  iO_WHO_MAIN->Open(series);
}

void O_GUESSWHO::Close() {
  fg.iO_MENUG->Reopen();
  fg.RAZGUESSWHO();
}

}  // namespace talvocar::guess_who
