#pragma once

#include <array>
#include <vector>

#include "tables/boards.h"

namespace talvocar::tables {

/// One number for each class, by its index. As a strategy: how often the class is played, from 0 to 1.
using PerClass = std::array<float, kHandClassCount>;

/// What each class can expect of an opponent's strategy.
struct Outlook {
  /// How often the opponent plays, given the cards that he cannot hold.
  PerClass frequency{};
  /// The class's share of the pot when he does.
  PerClass equity{};
};

/// How every class fares against every other at a showdown.
class Matchup {
 public:
  /// Two players, exactly: every deal is counted.
  static Matchup HeadsUp();

  Outlook Against(const PerClass& strategy) const;

 private:
  friend class ThreeWay;

  /// Both [opponent][hand], on one arbitrary scale: how often the two meet, and the pots that the hand takes.
  std::vector<PerClass> deals_{kHandClassCount};
  std::vector<PerClass> pots_{kHandClassCount};
};

/// The same for three players.
class ThreeWay {
 public:
  /// From about a billion showdowns, spread evenly over all boards and drawn from fixed seeds.
  static ThreeWay Sample();

  /// What is left for two players when the third is in the pot with `strategy`.
  Matchup Beside(const PerClass& strategy) const;

 private:
  /// By the third player's class.
  std::vector<Matchup> matchups_{kHandClassCount};
};

}  // namespace talvocar::tables
