#pragma once

#include <optional>
#include <vector>

#include "games/cards/rating.h"
#include "online/champion.h"
#include "stage/timing.h"

/// The record of a game: a row [cards on the table, seconds, five card ids] for each hand won, and a last row
/// [cards on the table, -1, nothing] for the time-out.
namespace talvocar::nuts {

/// A right five, and how long after the bar's start it was given.
struct Answer {
  Seconds time;
  Five five;
};

std::vector<double> WonRow(int card_count, const Answer& answer);
std::vector<double> TimeOutRow(int card_count);

/// Whether every row of a record from outside is a time-out or names a time and five cards. It may have any length.
bool IsSound(const GameRecord& record);

/// What the champion answered on `hand`. His last row stands for his time-out, whatever it holds.
std::optional<Answer> ChampionAnswer(const GameRecord& record, int hand);

}  // namespace talvocar::nuts
