#pragma once

#include <optional>
#include <vector>

#include "app/run_state.h"
#include "games/cards/showdown.h"
#include "games/points.h"
#include "online/champion.h"
#include "platform/chance.h"

namespace talvocar::dealer {

inline constexpr int kFirstSeats = 2;

/// Seats at the table once `hands_won` hands have been won.
constexpr int SeatsAfter(int hands_won) { return hands_won < 6 ? kFirstSeats : hands_won < 18 ? 3 : kMaxDealerSeats; }

/// The time bar's pace at a table that has just got `seats` seats. The server may set the last step and the floor.
Pace PaceFor(PokerVariant variant, int seats, const RunState& server);

/// A hand as it is shown.
struct Hand {
  DealerDeal deal;
  Showdown showdown;
};

/// Deals until some seat beats the board's own five.
Hand DealHand(SeededGenerator& generator, int seats, PokerVariant variant);

/// A seat that wins no share of the pot, drawn by chance; none when all the seats tie.
std::optional<int> DrawLosingSeat(const Showdown& showdown, int seats, Chance& chance);

struct Answer {
  int seat = 0;    ///< Counted from 0.
  Seconds time{};  ///< Since the bar started.
};

/// What a game record keeps of one hand.
struct PlayedHand {
  /// The seats, the tapped seat counted from 1, and the time; the last two are -1 for a time-out.
  std::vector<double> ToRow() const;
  /// None for a row that no game can have written.
  static std::optional<PlayedHand> FromRow(const std::vector<double>& row);

  int seats = kFirstSeats;
  std::optional<Answer> answer;  ///< None when the time ran out.
};

bool IsSoundRecord(const GameRecord& record);

}  // namespace talvocar::dealer
