#pragma once

#include <array>
#include <optional>

#include "app/modules.h"
#include "games/guess_who/series.h"
#include "stage/text.h"
#include "ui/widgets/avatar_view.h"

namespace talvocar::guess_who {

/// One face with its name, which the player dims when it is ruled out.
class O_WHO_PLAYER : public Node {
 public:
  O_WHO_PLAYER(std::string name, const Rect& place, Color line);

  /// Takes that face and is wholly faded out, until `Affiche`.
  void Init(int avatar, std::string display_name);
  /// Fades in.
  void Affiche() { Fade(true); }
  void Flip() { Fade(!isActive); }

 private:
  void Fade(bool active);

  AvatarPicture* iPO_AVATAR;
  Text* txt_name;
  bool isActive = true;  ///< Not ruled out.
};

/// The board of one series: twenty faces and the secret one.
class O_WHO_MAIN : public Screen {
 public:
  O_WHO_MAIN(O_APP& app, Action on_close);

  void Open(const Series& series);

 protected:
  void OnPress(const Press& press) override;

 private:
  void Deal(O_WHO_PLAYER& tile, int avatar, Seconds appears_after);
  /// The quit dialog's answer.
  void EXITGAME(bool yes);

  Action on_close_;
  O_WHO_PLAYER* secret_;
  std::array<O_WHO_PLAYER*, kFacesPerSeries> tiles_;
  std::optional<Lifetime> round_;  ///< Owns the fade-ins, so that none reaches the next round.
};

/// The guess-who module, and its menu of series.
class O_GUESSWHO : public Module {
 public:
  explicit O_GUESSWHO(O_APP& app);

  void Open() override;

 protected:
  void OnPress(const Press& press) override;

 private:
  void LayOutSeries(int index);
  void Start(const Series& series);
  void Close();

  std::array<Node*, kSeriesCount> series_buttons_;
  std::array<std::array<O_WHO_PLAYER_MENU*, kPreviewFaces>, kSeriesCount> previews_;
  O_WHO_MAIN* iO_WHO_MAIN;  ///< The board.
};

void AddHelp(HelpBook& book);

}  // namespace talvocar::guess_who
