#pragma once

#include <span>

#include "pushfold/trainer/choice_groups.h"
#include "pushfold/trainer/choice_tile.h"
#include "ui/screen.h"

namespace talvocar::pushfold {

class O_NASH;
class O_TRAIN_MENU;

/// The custom settings, `iO_CUSTOM`. Every change holds at once, and both ways out save it.
class O_TRAIN_CUSTOM : public Screen {
 public:
  O_TRAIN_CUSTOM(O_APP& app, O_NASH& module, O_TRAIN_MENU& menu);

  void Open();

 protected:
  void OnPress(const Press& press) override;

 private:
  void LayOutHeadsUp();
  void LayOutPositions();
  void LayOutStacks();
  void LayOutAntes();

  void Close();
  /// Acts on a press that hits one of the `tiles` of `group`.
  void Toggle(const Press& press, std::span<ChoiceTile* const> tiles, std::span<bool> group);
  /// Shows the choices that apply, each on or off.
  void MajRb();
  /// Writes the choices into the record, and their summary here and on the menu.
  void UpdateLibelle();

  O_NASH& module_;
  O_TRAIN_MENU& fp;
  ChoiceGroups groups_;

  Node* ring_view_;      ///< Holds what shows only for a ring table.
  Node* heads_up_view_;  ///< Holds what shows only heads-up.
  ChoiceTile* heads_up_switch_;
  std::array<ChoiceTile*, kHeadsUpSeatCount> heads_up_seats_{};
  std::array<ChoiceTile*, 3> positions_{};
  std::array<ChoiceTile*, 3> stacks_{};
  std::array<ChoiceTile*, kAntes.size()> antes_{};
  Text* txt_Custom_lib;  ///< The summary.
};

}  // namespace talvocar::pushfold
