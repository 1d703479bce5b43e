#pragma once

#include <string>

#include "pushfold/trainer/seating.h"
#include "stage/text.h"
#include "ui/widgets/avatar_view.h"

namespace talvocar::pushfold {

/// An opponent at the trainer's table: a face over a plate with a name and a stack. It starts hidden.
class O_TRAIN_PLAYER : public Node {
 public:
  /// `center` is that of the face.
  O_TRAIN_PLAYER(std::string name, Point center);

  void SetPlayerAvatar(int number, std::string display_name);
  void SetPlayerStack(int big_blinds) { t_BB->SetText(StackText(big_blinds)); }
  /// Shows the cards, the fold mark or the all-in mark.
  void SetState(VillainState state);

  /// Shows it, fading in.
  void Affiche();
  /// Fades it out.
  void CacheAnim();

  /// "12 BB".
  static std::string StackText(int big_blinds) { return std::to_string(big_blinds) + " BB"; }

 private:
  Node* I_AVATAR_HANDS;  ///< The two cards.
  AvatarPicture* iPO_AVATAR;
  Node* shade_;  ///< Darkens the face of a player who has folded.
  Text* txt_name;
  Text* t_BB;  ///< The stack.
  Node* txt_fold;
  Node* txt_allin;
};

}  // namespace talvocar::pushfold
