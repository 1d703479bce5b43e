#pragma once

#include <array>
#include <span>

#include "pushfold/trainer_record.h"

namespace talvocar::pushfold {

/// The custom settings as their screen offers them, with seats and stacks in bundles. Each group has a member on.
struct ChoiceGroups {
  std::array<bool, 3> PosTab{};                 ///< Early (HJ-3 to HJ-1), middle (HJ, CO) and late (BTN, SB) seats.
  std::array<bool, 3> BBTab{};                  ///< Stacks of 2 to 4, 5 to 7 and 8 to 10 big blinds.
  std::array<bool, kAntes.size()> AnteTab{};    ///< The antes.
  std::array<bool, kHeadsUpSeatCount> PosHu{};  ///< Heads-up: the small blind, then the big blind.
};

ChoiceGroups GroupsOf(const TrainingChoices& choices);

/// No bundle holds the stack of one big blind, so it is never chosen here.
TrainingChoices ChoicesOf(const ChoiceGroups& groups);

/// Turns a member of a group on or off, unless it is the only one that is on. Tells whether anything changed.
bool ToggleKeepingOne(std::span<bool> group, int member);

}  // namespace talvocar::pushfold
