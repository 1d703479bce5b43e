#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/hub/standings.h"
#include "stage/text.h"

namespace talvocar {

/// The leaderboard table: the five best, and under them the player or a word to him.
class O_RANKING_LB : public Node {
 public:
  static constexpr double kWidth = 662;
  static constexpr double kRowHeight = 84;
  static constexpr double kHeight = (kTopRows + 1) * kRowHeight;

  explicit O_RANKING_LB(Point top_left);

  /// `certified` holds the codes of the players whose avatars are marked.
  void AfficheLB(const Standings& standings, const std::vector<std::string>& certified);

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  class Row;

  std::array<Row*, kTopRows + 1> rows_{};
  Text* remark_;
  int places_taken_ = 0;
};

}  // namespace talvocar
