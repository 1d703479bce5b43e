/*
 * Sets the pace of the time bar, deals hands that have something to decide, and turns played hands
 * into record rows and back. `ToRow` and `FromRow` mirror each other, so a change to the row
 * format has to be made in both.
 */
#include "games/dealer/dealer_rules.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace talvocar::dealer {
namespace {

constexpr double kNoAnswer = -1;

// Zero and NaN both count as not set by the server.
Seconds OrDefault(double from_server, Seconds own) {
  return from_server == 0 || std::isnan(from_server) ? own : Seconds(from_server);
}

}  // namespace

Pace PaceFor(PokerVariant variant, int seats, const RunState& server) {
  if (variant == PokerVariant::kOmaha) {
    const std::array<Seconds, 3> steps = {4s, 1s, OrDefault(server.PASMAX_OM, 0.3s)};
    // `seats` must be from 2 to 4, as it indexes the three steps directly: two seats take the
    // first.
    return {45s, steps[seats - kFirstSeats], OrDefault(server.MAXSPEED_OM, 20s)};
  }
  const std::array<Seconds, 3> steps = {5s, 3s, OrDefault(server.PASMAX_HE, 0.7s)};
  return {30s, steps[seats - kFirstSeats], OrDefault(server.MAXSPEED_HE, 8s)};
}

Hand DealHand(SeededGenerator& generator, int seats, PokerVariant variant) {
  Hand hand;
  // Rejected deals use up the generator too, so how far it advances depends on the seats and the
  // variant.
  do {
    hand.deal = DrawDealerDeal(generator);
    hand.showdown = EvalHOLDEM(hand.deal, seats, variant);
  } while (hand.showdown.BoardPlays());
  return hand;
}

std::optional<int> DrawLosingSeat(const Showdown& showdown, int seats, Chance& chance) {
  // Without this exit the loop below would never end in a pot that all seats share.
  if (std::ssize(showdown.TabWinning) == seats) return std::nullopt;
  int seat = 0;
  do {
    seat = chance.KwRandom(0, seats - 1);
  } while (showdown.Wins(seat));
  return seat;
}

std::vector<double> PlayedHand::ToRow() const {
  if (!answer) return {static_cast<double>(seats), kNoAnswer, kNoAnswer};
  return {static_cast<double>(seats), answer->seat + 1.0, answer->time.count()};
}

// The row {3, 2, 7.5} becomes seat 1 after 7.5 seconds, while {3, 4, 7.5} is refused, since a
// table of three has no fourth seat.
std::optional<PlayedHand> PlayedHand::FromRow(const std::vector<double>& row) {
  if (row.size() != 3 || !IsWholeBetween(row[0], kFirstSeats, kMaxDealerSeats)) return std::nullopt;
  const int seats = static_cast<int>(row[0]);
  const double seat = row[1];
  const double time = row[2];
  const bool at_the_table = IsWholeBetween(seat, 1, seats);
  // A time of -1 means no answer, even when the row names a seat at the table.
  if (time == kNoAnswer && (seat == kNoAnswer || at_the_table)) return PlayedHand{seats, std::nullopt};
  if (!at_the_table || !std::isfinite(time) || time < 0) return std::nullopt;
  return PlayedHand{seats, Answer{static_cast<int>(seat) - 1, Seconds(time)}};
}

bool IsSoundRecord(const GameRecord& record) {
  return std::ranges::all_of(record, [](const auto& row) { return PlayedHand::FromRow(row).has_value(); });
}

}  // namespace talvocar::dealer
