/*
 * Lets the player edit his nickname and avatar, and stores them once they are confirmed. The
 * picker hands its choice to ChangeAvatar, which changes just the portrait on the profile screen.
 * Start then checks the nickname and, if it is new, asks the server, whose reply arrives through
 * RetourValidNom or RetourValidNomError. Only Save writes the two values into the app, before it
 * sends them and closes the screen.
 */
#include "online/profile.h"

#include <algorithm>

#include "app/app.h"
#include "online/identity.h"
#include "online/web.h"
#include "platform/backend_rules.h"
#include "stage/stage.h"
#include "ui/main_menu.h"

namespace talvocar {

void O_WEB_AVATAR::Open(int avatar) {
  avatar_ = avatar;
  if (tabAvatar.empty()) tabAvatar = ShuffledAvatars(fg.chance());
  // Repeated at each opening, because the list is kept from one opening to the next and may be
  // older than the replacements. Numbers no longer in it are skipped.
  ReplaceWithdrawn(tabAvatar, fg.TABSWITCH);
  const auto present = std::ranges::find(tabAvatar, avatar);
  // Pages count from 0: an avatar at index 47 gives 47 / 20 = page 2. One that is not on offer
  // opens page 0.
  pager_->Open(kPages, present == tabAvatar.end() ? 0 : static_cast<int>(present - tabAvatar.begin()) / kCells);
  UpdateScreen();
  Present();
}

void O_WEB_AVATAR::OnRelease(const Press& release) {
  const Pager::Gesture gesture = pager_->NoteRelease(release);
  if (gesture == Pager::Gesture::kPageTurned) return UpdateScreen();
  if (gesture != Pager::Gesture::kTap) return;
  const int cell = release.IndexIn(cells_);
  // A tap on a cell picks and closes in one go. The two buttons leave avatar_ as Open set it, so
  // the caller gets its own avatar back.
  if (cell >= 0) avatar_ = cells_[cell]->avatar();
  if (cell >= 0 || release.Hits("CLOSE_avatar") || release.Hits("OKt")) Start();
}

void O_WEB_AVATAR::UpdateScreen() {
  for (int cell = 0; cell < kCells; ++cell) {
    const int avatar = tabAvatar[pager_->page() * kCells + cell];
    cells_[cell]->SetPlayerAvatar(avatar);
    cells_[cell]->SetSelected(avatar == avatar_);
  }
}

void O_WEB_AVATAR::Start() {
  Dismiss();
  on_close_(avatar_);
}

void O_WEB_LOGIN::Open() {
  SaveName = fg.UserName;
  SaveAvatar = fg.UserAvatar;
  NAME->SetText(SaveName);
  ID->SetText(fg.USER_LOGIN);
  AVATAR->SetPlayerAvatar(SaveAvatar);
  AVATAR->SetPlayerCertifed(fg.USER_LOGIN, fg.TABCERTFIED);
  // A certified player's picture cannot be changed, so nothing invites him to try.
  edit_badge_->SetVisible(!IsCertified());
  avatar_hint_->SetText(IsCertified() ? "Certified players keep their picture" : "Tap the picture to change it");
  Present();
  stage().SetKeyboardFocus(NAME);
}

void O_WEB_LOGIN::OnPress(const Press& press) {
  if (press.Hits("name_field")) return stage().SetKeyboardFocus(NAME);
  if (press.Hits("dAVATAR")) return OpenPicker();
  if (press.Hits("CLOSE")) return Close();
  if (press.Hits("dOK")) return Start();
}

bool O_WEB_LOGIN::IsCertified() const { return std::ranges::count(fg.TABCERTFIED, fg.USER_LOGIN) > 0; }

void O_WEB_LOGIN::OpenPicker() {
  // The tap area stays active for a certified player although the badge is hidden, so the refusal
  // has to be made here.
  if (IsCertified()) {
    return fg.Alert(
        "you are a certified user, you cannot change your avatar.\r\r"
        " contact us if you don't want to be certified anymore.");
  }
  ClicOff();
  iO_WEB_AVATAR->Open(AVATAR->avatar());
}

void O_WEB_LOGIN::ChangeAvatar(int avatar) {
  AVATAR->SetPlayerAvatar(avatar);
  ClicOn();
}

void O_WEB_LOGIN::Start() {
  CurName = ToNickname(NAME->text());
  if (CurName.size() < kMinNicknameLength) return Refuse("\r\rYou'r name must have a minumum of 3 characters");
  // An unchanged nickname skips the server, which could report the player's own name as taken. If
  // the avatar is unchanged too, there is nothing to save.
  if (CurName == SaveName) return AVATAR->avatar() == SaveAvatar ? Close() : Save();
  ClicOff();
  fg.Wait(true, true);
  fg.iO_WEB->TestSiNomUtilise(CurName);
}

void O_WEB_LOGIN::RetourValidNom(bool free) {
  fg.Wait(false);
  free ? Save() : Refuse(kNicknameTaken);
}

void O_WEB_LOGIN::RetourValidNomError() {
  fg.Wait(false);
  Refuse("impossible to register your login.\r\r check if you are connected to the internet and retry.");
}

void O_WEB_LOGIN::Refuse(std::string reason) {
  ClicOn();
  fg.Alert(std::move(reason));
}

void O_WEB_LOGIN::Save() {
  // Takes the name that was checked, not the field's present text.
  fg.UserName = CurName;
  fg.UserAvatar = AVATAR->avatar();
  fg.SaveUserId();
  fg.iO_WEB->OrvelMajUserInfos();
  Close();
}

void O_WEB_LOGIN::Close() {
  Dismiss();
  fg.iO_MENUG->UpdatePlayerId();
  fg.RAZ_WEB_LOGIN();
}

}  // namespace talvocar
