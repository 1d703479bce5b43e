#pragma once

#include <array>
#include <string_view>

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

  void InitLabels();
  /// Shows the calculator's table and counts.
  void UpdateScreen();
  /// Enlarges it.
  void Open();

 protected:
  void OnPress(const Press& press) override;

 private:
  /// Where the parts stand in one of the two sizes. They are placed anew, since scaling the whole screen down would
  /// leave its figures too small to read.
  struct Arrangement;
  static const Arrangement kSmall;
  static const Arrangement kEnlarged;

  void AddFrames();
  void AddCards();
  void AddRow(int row);
  void Arrange(const Arrangement& arrangement);

  void Shrink();

  Node* small_frame_;
  Node* enlarged_frame_;
  Node* board_;
  Node* dead_;
  Node* result_captions_;
  std::array<Node*, kHandCount> hands_{};
  std::array<Node*, kCategoryCount> rows_{};

  TableCards cards_;
  std::array<HandResult*, kHandCount> results_{};
  std::array<Text*, kCategoryCount> T_CombiL{};  ///< The labels of the rows.
  std::array<std::array<O_ODDS_BARRE_POURCENT*, kCategoryCount>, kHandCount> bars_{};
  O_CASE_W* RB_TURN;
  O_CASE_W* RB_RIVER;
};

}  // namespace talvocar::odds
