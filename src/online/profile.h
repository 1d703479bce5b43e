#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "stage/input_text.h"
#include "ui/screen.h"
#include "ui/widgets/avatar_view.h"
#include "ui/widgets/pager.h"

namespace talvocar {

inline constexpr const char* kNicknameTaken =
    "your nickname is already being used by another user.\r\rplease choose another one.";

/// A cell of the avatar picker.
class O_WEB_PLAYER_AVATAR : public O_WHO_PLAYER_MENU {
 public:
  O_WEB_PLAYER_AVATAR(std::string name, const Rect& place);

  void SetSelected(bool selected) { SELECT.SetVisible(selected); }

 private:
  Node& SELECT;  ///< Marks the player's present avatar.
};

/// The avatar picker: six pages of twenty, turned by swiping or by the dots.
class O_WEB_AVATAR : public Screen {
 public:
  /// `on_close` gets the avatar that was picked, or else the one that the picker was opened with.
  O_WEB_AVATAR(O_APP& app, std::function<void(int avatar)> on_close);

  void Open(int avatar);

 protected:
  void OnPress(const Press& press) override { pager_->NotePress(press); }
  void OnRelease(const Press& release) override;

 private:
  static constexpr int kCells = 20;
  static constexpr int kPages = 6;

  void UpdateScreen();
  /// Hands the choice back.
  void Start();

  std::function<void(int)> on_close_;
  std::vector<int> tabAvatar;  ///< The avatars on offer, page after page.
  int avatar_ = 0;
  std::array<O_WEB_PLAYER_AVATAR*, kCells> cells_{};
  Pager* pager_;
};

/// The profile screen. The nickname and the avatar that it shows become the player's only when they are confirmed.
class O_WEB_LOGIN : public Screen {
 public:
  explicit O_WEB_LOGIN(O_APP& app);

  void Open();
  /// The server has said whether the nickname is free.
  void RetourValidNom(bool free);
  /// The server could not be asked.
  void RetourValidNomError();

 protected:
  void OnPress(const Press& press) override;

 private:
  bool IsCertified() const;
  void OpenPicker();
  /// The picker has closed.
  void ChangeAvatar(int avatar);
  /// Confirms the nickname and the avatar.
  void Start();
  void Refuse(std::string reason);
  void Save();
  void Close();

  std::string SaveName;  ///< The nickname when the screen opened.
  int SaveAvatar = 0;    ///< The avatar when the screen opened.
  std::string CurName;   ///< The nickname being confirmed.
  InputText* NAME;
  Text* ID;  ///< The player code.
  O_WHO_PLAYER_MENU* AVATAR;
  Node* edit_badge_;
  Text* avatar_hint_;
  O_WEB_AVATAR* iO_WEB_AVATAR;  ///< The picker.
};

}  // namespace talvocar
