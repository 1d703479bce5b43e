/*
 * Puts the custom settings into words. Rows of flags are first cut into stretches of neighbours
 * that are on, and each stretch then becomes a "from to" phrase. CreateLibelleCustom joins the
 * finished lines with carriage returns.
 */
#include "pushfold/trainer/summary.h"

#include <algorithm>
#include <span>
#include <vector>

namespace talvocar::pushfold {
namespace {

/// Neighbouring flags that are all on.
struct Stretch {
  int first;
  int last;
};

std::vector<Stretch> StretchesOf(std::span<const bool> flags) {
  std::vector<Stretch> stretches;
  for (int flag = 0; flag < std::ssize(flags); ++flag) {
    if (!flags[flag]) continue;
    // A flag opens a stretch when the one before it is off, so back() below always has one to
    // extend. Flags on, on, off, on give 0 to 1 and 3 to 3.
    if (flag == 0 || !flags[flag - 1]) stretches.push_back({flag, flag});
    stretches.back().last = flag;
  }
  return stretches;
}

void Append(std::string& list, std::string_view separator, std::string_view item) {
  if (!list.empty()) list += separator;
  list += item;
}

std::string HeadsUpLine(const TrainingChoices& choices) {
  // The flags hold the big blind first.
  const auto [big_blind, small_blind] = choices.heads_up_seats;
  return std::string("Heads Up: ") + (big_blind && small_blind ? "SB and BB" : big_blind ? "Big Blind" : "Small Blind");
}

std::string PositionLine(const TrainingChoices& choices) {
  constexpr std::array kNames{"BB", "SB", "BTN", "CO", "Hj", "Hj-1", "Hj-2", "Hj-3"};
  if (choices.positions == TrainingChoices().positions) return "All positions, from UTG to SB";
  // The flags run against the order of play.
  std::vector<Stretch> stretches = StretchesOf(choices.positions);
  // Turning the stretches round and naming the last flag first gives the order of play. Flags 1, 3
  // and 4 read "from Hj to CO and SB to SB".
  std::reverse(stretches.begin(), stretches.end());
  std::string list;
  for (const auto [first, last] : stretches) Append(list, " and ", std::string(kNames[last]) + " to " + kNames[first]);
  return "from " + list;
}

std::string StackLine(const TrainingChoices& choices) {
  const std::vector<Stretch> stretches = StretchesOf(choices.stacks);
  const bool unbroken = stretches.size() == 1;
  std::string list;
  for (const auto [first, last] : stretches) {
    // Flag 0 is a stack of 1. Stacks 3, 4, 5 and 8 read "from 3-5 and 8-8 Big Blinds".
    Append(list, " and ", std::to_string(first + 1) + (unbroken ? " to " : "-") + std::to_string(last + 1));
  }
  // A missing stack of 1 still counts as all: 2 to 10 reads "All BB, from 2 to 10". Testing
  // unbroken first keeps stretches[0] from being read when there is none.
  const bool all = unbroken && stretches[0].first <= 1 && stretches[0].last == kMaxTrainingStack - 1;
  return all ? "All BB, from " + list : "from " + list + " Big Blinds";
}

std::string AnteLine(const TrainingChoices& choices) {
  const auto chosen = std::count(choices.antes.begin(), choices.antes.end(), true);
  if (chosen == std::ssize(kAntes)) return "All Ante, from 0 to 20% ";
  std::string list;
  for (const Ante ante : kAntes) {
    if (!choices.antes[IndexOf(ante)]) continue;
    Append(list, ", ", ante == Ante::kNone ? "No ante" : AntePercentText(ante));
  }
  // A list with "No ante" in it goes without the word in front.
  if (choices.antes[IndexOf(Ante::kNone)]) return list;
  return (chosen == 1 ? "ante " : "Ante ") + list;
}

}  // namespace

std::string CreateLibelleCustom(const TrainingChoices& choices, bool heads_up) {
  // SelectHands does not look at the ante choices heads-up either, so the line is fixed.
  if (heads_up) return HeadsUpLine(choices) + '\r' + StackLine(choices) + "\rNo ante";
  return PositionLine(choices) + '\r' + StackLine(choices) + '\r' + AnteLine(choices);
}

}  // namespace talvocar::pushfold
