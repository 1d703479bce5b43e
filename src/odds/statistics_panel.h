#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "odds/dialog.h"
#include "ui/widgets/percent_bar.h"

namespace talvocar {
class O_CASE_W;
}

namespace talvocar::odds {

/// The label of a row of the statistics, 0 for the best hand of that game.
std::string_view GetHandLibStat(int row, DeckKind deck);

/// How often one hand ends in one category.
class O_ODDS_BARRE_POURCENT : public PercentBar {
 public:
  using PercentBar::PercentBar;

  void SetVal(double percent);
};

/// The statistics panel, `iO_ODDS_STATS_MINI`. It lies small on the calculator, or covers it when it is open.
class O_ODDS_STATS : public Dialog {
 public:
  static constexpr Rect kSmallPlace{32, 630, 686, 576};

  O_ODDS_STATS(O_APP& app, O_ODDS_CALC& calculator);

  /// Names the rows in the order of the calculator's game.
  void InitLabels();
  /// Shows the calculator's table and counts.
  void UpdateScreen();
  /// Enlarges it.
  void Open();

 protected:
  void OnPress(const Press& press) override;
  /// Shrinks it, back on the river.
  void Close() override;

 private:
  /// Where the parts stand in one of the two sizes. They are placed anew, since scaling the whole screen down would
  /// leave its figures too small to read.
  struct Arrangement;
  static const Arrangement kSmall;
  static const Arrangement kEnlarged;

  struct StreetChoice {
    O_CASE_W* radio;
    Text* words;
  };

  void AddSmallFrame();
  void AddEnlargedFrame();
  void AddResults();
  void AddRow(int row);
  void AddStreetSwitch();
  void SetEnlarged(bool enlarged);
  void PlaceRow(int row, const Rect& place);

  void UpdateStreetSwitch();

  bool enlarged_ = false;
  Node* small_frame_;
  std::vector<Node*> enlarged_only_;
  Node* result_captions_;
  std::array<Node*, kCategoryCount> stripes_{};

  TableCards cards_;
  std::array<HandResult*, kHandCount> results_{};
  std::array<Text*, kCategoryCount> T_CombiL{};  ///< The labels of the rows.
  std::array<std::array<O_ODDS_BARRE_POURCENT*, kCategoryCount>, kHandCount> bars_{};
  std::array<StreetChoice, 2> streets_{};  ///< By `Street`.
};

}  // namespace talvocar::odds
