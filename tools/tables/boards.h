#pragma once

#include <array>
#include <cstdint>
#include <thread>
#include <vector>

#include "games/cards/rating.h"
#include "pushfold/hand_class.h"

namespace talvocar::tables {

using pushfold::HandClass;
using pushfold::kHandClassCount;
using pushfold::kHandClasses;

inline constexpr int kThreads = 4;

struct Board {
  Five cards;
  /// How many boards this one stands for: those that differ from it only in the names of the suits.
  int weight = 0;
};

/// The 134,459 boards that stand for all 2,598,960.
std::vector<Board> DistinctBoards();

/// Two cards, and what they make with a board.
struct Holding {
  Rating rating;
  /// 0 for a straight flush to 8 for a high card.
  std::uint8_t category;
  std::uint8_t hand_class;
  /// The ids of the cards.
  std::uint8_t first;
  std::uint8_t second;

  bool SharesCardWith(const Holding& other) const {
    return first == other.first || first == other.second || second == other.first || second == other.second;
  }
};

/// The 1,081 holdings that are possible on `board`, the weakest first.
std::vector<Holding> HoldingsOn(const Board& board);

/// Calls `work(thread, job)` for every job from 0 to `jobs` - 1. A job always falls to the same thread.
template <class Work>
void InParallel(int jobs, const Work& work) {
  std::vector<std::jthread> threads;
  threads.reserve(kThreads);
  for (int thread = 0; thread < kThreads; ++thread) {
    threads.emplace_back([&work, jobs, thread] {
      for (int job = thread; job < jobs; job += kThreads) work(thread, job);
    });
  }
}

/// Lets `count(board, counters)` add to `size` counters for each distinct board. The counters are whole numbers, so
/// the result does not depend on the order of the work.
template <class Counter, class Count>
std::vector<Counter> SumOverBoards(std::size_t size, const Count& count) {
  const std::vector<Board> boards = DistinctBoards();
  std::vector<std::vector<Counter>> sums(kThreads, std::vector<Counter>(size));
  InParallel(static_cast<int>(boards.size()), [&](int thread, int job) { count(boards[job], sums[thread]); });
  for (int thread = 1; thread < kThreads; ++thread) {
    for (std::size_t i = 0; i < size; ++i) sums[0][i] += sums[thread][i];
  }
  return std::move(sums[0]);
}

/// Goes through holdings that are sorted by rating, and calls `visit(holding, opponents)` for each. `opponents`
/// counts, by their `label`, the holdings that come earlier, do not tie with it and share no card with it.
template <std::size_t kLabels, class Iterator, class Visit>
void SweepOpponents(Iterator begin, Iterator end, std::uint8_t Holding::*label, const Visit& visit) {
  using Counts = std::array<std::uint16_t, kLabels>;
  Counts earlier{};
  std::array<Counts, kDeckSize + 1> earlier_with_card{};
  for (Iterator holding = begin, uncounted = begin; holding != end; ++holding) {
    for (; uncounted->rating != holding->rating; ++uncounted) {
      ++earlier[(*uncounted).*label];
      ++earlier_with_card[uncounted->first][(*uncounted).*label];
      ++earlier_with_card[uncounted->second][(*uncounted).*label];
    }
    Counts opponents;
    for (std::size_t i = 0; i < kLabels; ++i) {
      opponents[i] = earlier[i] - earlier_with_card[holding->first][i] - earlier_with_card[holding->second][i];
    }
    visit(*holding, opponents);
  }
}

}  // namespace talvocar::tables
