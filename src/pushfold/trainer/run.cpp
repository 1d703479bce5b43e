/*
 * From the player's choices to the cards of one hand: SelectHands gathers the matching quiz hands,
 * Run deals them in shuffled lists, and DrawVillainStacks and DrawCards supply the random details
 * that a quiz hand leaves open. All randomness comes from the Chance passed in. Run builds a list
 * when the first hand is asked for and again whenever one is used up.
 */
#include "pushfold/trainer/run.h"

#include <algorithm>

#include "pushfold/trainer/seating.h"

namespace talvocar::pushfold {
namespace {

bool IsChosen(Situation situation, const TrainingChoices& choices) {
  // Stacks count from 1 and their flags from 0. Heads-up, the positions and antes are not looked
  // at.
  if (!choices.stacks[situation.stack - 1]) return false;
  if (situation.heads_up()) return choices.heads_up_seats[IndexOf(situation.seat)];
  return choices.positions[PositionIndexOf(situation.seat)] && choices.antes[IndexOf(situation.group)];
}

int DrawVillainCount(Situation situation, Chance& chance) {
  if (situation.heads_up()) return 1;
  // Even the small blind has two opponents: somebody has to hold the button.
  const int behind = PlayersBehind(situation.seat);
  // A small blind has one player behind, so a draw of 1 is raised to 2. PlaceBouton needs that: it
  // counts two steps back from the big blind to the button.
  return std::max(2, chance.KwRandom(behind, behind + 2, kVillainSeats));
}

/// As often a short stack, 10 to 21, as a deep one, 21 to 110.
int DrawVillainStack(Chance& chance) {
  const int far_end = chance.KwRandom(0, 1) * 100;
  return chance.KwRandom(11, far_end) + kMaxTrainingStack;
}

Suit DrawSuit(Chance& chance) { return kSuits[chance.KwRandom(0, kSuitCount - 1)]; }

}  // namespace

std::vector<QuizHand> SelectHands(const TrainingHandTable& table, Level level, const TrainingChoices& choices,
                                  bool heads_up) {
  std::vector<QuizHand> selection;
  for (const AnteGroup group : kAnteGroups) {
    for (int stack = 1; stack <= kMaxTrainingStack; ++stack) {
      for (int seat = 0; seat < TrainingSeatCount(group); ++seat) {
        const Situation situation{group, stack, SeatAt(seat)};
        if (situation.heads_up() != heads_up || !IsChosen(situation, choices)) continue;
        for (const TrainingHand hand : table.At(level, situation)) selection.push_back({situation, hand});
      }
    }
  }
  return selection;
}

// With 3,000 hands selected, the filler takes 7,000: two full rounds and the first 1,000 again, so
// each hand comes three or four times. A selection of NbHands or more is only shuffled. The early
// return also keeps the remainder from dividing by zero.
std::vector<QuizHand> GenerateHandsLists(std::vector<QuizHand> selection, Chance& chance) {
  if (selection.empty()) return selection;
  chance.Shuffle(selection);
  std::vector<QuizHand> filler;
  while (selection.size() + filler.size() < NbHands) filler.push_back(selection[filler.size() % selection.size()]);
  chance.Shuffle(filler);
  selection.insert(selection.end(), filler.begin(), filler.end());
  return selection;
}

QuizHand Run::Next(Chance& chance) {
  // Both are 0 in a new run, so the first call builds the list too.
  if (vCurrentNumeroHand == handsList.size()) {
    handsList = GenerateHandsLists(selection_, chance);
    vCurrentNumeroHand = 0;
  }
  return handsList.at(vCurrentNumeroHand++);
}

std::vector<int> DrawVillainStacks(Situation situation, Chance& chance) {
  std::vector<int> stacks(DrawVillainCount(situation, chance));
  for (int& stack : stacks) stack = DrawVillainStack(chance);
  return stacks;
}

std::array<Card, 2> DrawCards(HandClass hand, Chance& chance) {
  const Suit first = DrawSuit(chance);
  // Starting equal makes the loop draw at least once for an unsuited hand. In a pair, two equal
  // suits would be the same card twice.
  Suit second = first;
  while (!hand.suited() && second == first) second = DrawSuit(chance);
  return {Card(hand.high(), first), Card(hand.low(), second)};
}

}  // namespace talvocar::pushfold
