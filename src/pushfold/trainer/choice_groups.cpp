/*
 * Converts the trainer's flags for single seats and stacks into bundles and back. `Bundled` reads
 * one flag of each bundle and `Unbundle` writes them all, so a trip through both makes every
 * bundle uniform.
 */
#include "pushfold/trainer/choice_groups.h"

#include <algorithm>

namespace talvocar::pushfold {
namespace {

/// The flags `first` to `last` of a list, of which `telling` speaks for all.
struct Bundle {
  int first;
  int last;
  int telling;
};

constexpr std::array<Bundle, 3> kSeatBundles{{{5, 7, 5}, {3, 4, 3}, {1, 2, 1}}};
// A flag stands for the stack one higher: 4 to 6 are 5 to 7 big blinds, and flag 5, for 6 big
// blinds, tells.
constexpr std::array<Bundle, 3> kStackBundles{{{1, 3, 1}, {4, 6, 5}, {7, 9, 9}}};

template <std::size_t kSize>
std::array<bool, 3> Bundled(const std::array<bool, kSize>& flags, const std::array<Bundle, 3>& bundles) {
  std::array<bool, 3> group{};
  // The other flags go unread: with stack flags 4 and 5 on, the middle bundle is on; with 4 and 9,
  // only the last one is.
  for (std::size_t i = 0; i < group.size(); ++i) group[i] = flags[bundles[i].telling];
  // Flags that this screen did not write may miss every bundle.
  if (group == std::array<bool, 3>{}) group.fill(true);
  return group;
}

template <std::size_t kSize>
void Unbundle(const std::array<bool, 3>& group, const std::array<Bundle, 3>& bundles, std::array<bool, kSize>& flags) {
  flags.fill(false);
  for (std::size_t i = 0; i < group.size(); ++i) {
    for (int flag = bundles[i].first; flag <= bundles[i].last; ++flag) flags[flag] = group[i];
  }
}

}  // namespace

// The record keeps the heads-up seats by index, BB first, and the screen shows SB first, so both
// conversions swap them.
ChoiceGroups GroupsOf(const TrainingChoices& choices) {
  return {.PosTab = Bundled(choices.positions, kSeatBundles),
          .BBTab = Bundled(choices.stacks, kStackBundles),
          .AnteTab = choices.antes,
          .PosHu = {choices.heads_up_seats[1], choices.heads_up_seats[0]}};
}

TrainingChoices ChoicesOf(const ChoiceGroups& groups) {
  TrainingChoices choices{.antes = groups.AnteTab, .heads_up_seats = {groups.PosHu[1], groups.PosHu[0]}};
  Unbundle(groups.PosTab, kSeatBundles, choices.positions);
  Unbundle(groups.BBTab, kStackBundles, choices.stacks);
  return choices;
}

// `member` must be a valid index. From {on, off, off}, member 0 is refused, while member 1 gives
// {on, on, off}.
bool ToggleKeepingOne(std::span<bool> group, int member) {
  if (group[member] && std::count(group.begin(), group.end(), true) == 1) return false;
  group[member] = !group[member];
  return true;
}

}  // namespace talvocar::pushfold
