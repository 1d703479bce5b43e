#pragma once

#include <array>

#include "odds/dialog.h"

namespace talvocar::odds {

/// The thumbnail of a saved table.
class O_ODDS_LS_HANDS : public Node {
 public:
  /// `slot` counts from 0.
  O_ODDS_LS_HANDS(int slot, Point top_left);

  /// Shows that table.
  void SetVal(const Table& table) { cards_.AfficheCartes(table); }

 private:
  TableCards cards_;
};

/// The four saved tables of the calculator's game, `iO_LOADSAVE`.
class O_ODDS_LOADSAVE : public Dialog {
 public:
  enum class Purpose { kLoad, kSave };

  O_ODDS_LOADSAVE(O_APP& app, O_ODDS_CALC& calculator);

  void Open(Purpose purpose);

 protected:
  void OnPress(const Press& press) override;

 private:
  static constexpr int kSlotCount = 4;

  Table TableIn(int slot) const;
  void Load(int slot);
  /// Asks first.
  void Save(int slot);
  /// The answer to that question.
  void RetourValidation(int slot, bool yes);

  Purpose Mode = Purpose::kLoad;  ///< What a tap on a slot does.
  Text* Titre;                    ///< The title.
  Text* instruction_;
  std::array<O_ODDS_LS_HANDS*, kSlotCount> O_SLOT{};
};

}  // namespace talvocar::odds
