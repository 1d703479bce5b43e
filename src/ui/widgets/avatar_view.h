#pragma once

#include <string>
#include <vector>

#include "stage/node.h"

namespace talvocar {

/// An avatar's picture, `iPO_AVATAR`. Its frame is the avatar's number.
class AvatarPicture : public Node {
 public:
  explicit AvatarPicture(const Rect& place);

  /// A number with no picture shows the default.
  void SetAvatar(int number);

 protected:
  void Paint(Canvas& canvas) const override;
};

/// An avatar with a border that marks certified players and the champion.
class O_WHO_PLAYER_MENU : public Node {
 public:
  O_WHO_PLAYER_MENU(std::string name, const Rect& place);

  int avatar() const { return iPO_AVATAR.frame(); }

  /// Also takes any mark off the border, so it comes before the two below.
  void SetPlayerAvatar(int number);
  /// Marks the border if `player_code` is among the `certified`.
  void SetPlayerCertifed(const std::string& player_code, const std::vector<std::string>& certified);
  void SetChampion();

 private:
  AvatarPicture& iPO_AVATAR;
  Node& CADRE;  ///< The border.
};

}  // namespace talvocar
