/*
 * Writes the outcome of a hand as a row of numbers and reads such rows back. AnswerOf accepts only
 * a complete win, and both IsSound and ChampionAnswer rely on it.
 */
#include "games/nuts/record.h"

#include <algorithm>
#include <cmath>

namespace talvocar::nuts {
namespace {

using Row = std::vector<double>;

constexpr std::size_t kTimeAt = 1;
constexpr std::size_t kCardsAt = 2;
constexpr double kTimedOut = -1;

std::optional<Answer> AnswerOf(const Row& row) {
  // A win needs at least 2 + 5 = 7 numbers. The size is tested first, so the time is there to be
  // read.
  if (row.size() < kCardsAt + kHandSize || row[kTimeAt] < 0) return std::nullopt;
  Answer answer{Seconds(row[kTimeAt]), {}};
  for (std::size_t at = 0; at < kHandSize; ++at) {
    const double id = row[kCardsAt + at];
    if (!IsWholeBetween(id, 1, kDeckSize)) return std::nullopt;
    answer.five[at] = Card(static_cast<int>(id));
  }
  return answer;
}

bool IsSoundRow(const Row& row) {
  const bool all_numbers = std::ranges::all_of(row, [](double value) { return std::isfinite(value); });
  // A time of exactly -1 passes whatever follows it; any other row must give an answer.
  return all_numbers && row.size() > kTimeAt && (row[kTimeAt] == kTimedOut || AnswerOf(row));
}

}  // namespace

Row WonRow(int card_count, const Answer& answer) {
  Row row = {static_cast<double>(card_count), answer.time.count()};
  for (const Card card : answer.five) row.push_back(card.id());
  return row;
}

Row TimeOutRow(int card_count) { return {static_cast<double>(card_count), kTimedOut, kEmptyItem}; }

bool IsSound(const GameRecord& record) { return std::ranges::all_of(record, IsSoundRow); }

std::optional<Answer> ChampionAnswer(const GameRecord& record, int hand) {
  // With four rows, hands 0 to 2 can have an answer. The test also keeps the index inside the
  // record.
  return hand + 1 < std::ssize(record) ? AnswerOf(record[hand]) : std::nullopt;
}

}  // namespace talvocar::nuts
