/*
 * Moves the cards and opponents through a hand. `ReinitPosCartes` comes first, since it sets the
 * number of seats that the later steps go by; then the board and the hole cards are turned up, a
 * wrong choice may flutter, the winning hand is shown, and `HideCartes` clears the table. The
 * winning animation is a set of tweens and timers started together and kept apart only by their
 * delays. Hole cards are reached through `HoleCards`, which hides the difference between the two
 * slots of Hold'em and the four of Omaha.
 */
#include "games/dealer/dealer_table.h"

#include <algorithm>

#include "art/palette.h"

namespace talvocar::dealer {
namespace {

constexpr Seconds kWinLeg = 0.2s;
// The number of legs must be even, here and for the flutter, so that a card ends at its own size
// and place.
constexpr int kWinLegs = 6;
constexpr Seconds kFlutterLeg = 0.1s;
constexpr int kFlutterLegs = 10;

// The delays form a sequence: the winners' pulse ends after 0.2 * 6 = 1.2 seconds, the unused
// board cards rise from 2 to 2.5, and the hole cards slide in from 3 to 4.
constexpr Seconds kRiseDelay = 2s;
constexpr Seconds kSubstitutionDelay = 3s;
constexpr Seconds kSubstitutionTime = 1s;

constexpr double kOffRight = 800;
constexpr double kOffLeft = -700;
constexpr double kBoardZoneEnd = 400;  ///< A hole card above this line has joined the board.

/// How far `rect` must move to lie inside `room`, which is larger.
Point ShiftInto(const Rect& rect, const Rect& room) {
  const auto along = [](double low, double high, double room_low, double room_high) {
    // A low edge at 480 in a room that starts at 518 gives a shift of 38. A rectangle already
    // inside gives 0.
    if (low < room_low) return room_low - low;
    return high > room_high ? room_high - high : 0.0;
  };
  return {along(rect.x, rect.right(), room.x, room.right()), along(rect.y, rect.bottom(), room.y, room.bottom())};
}

double DrawTilt(Chance& chance) {
  constexpr double kMostTilt = 2;
  return chance.KwRandomNumber(-kMostTilt, kMostTilt);
}

}  // namespace

// Clears the marks and the rim of the last hand, since the same node serves a seat throughout the
// game.
void O_DEAL_PLAYER::Affiche(int avatar, std::string opponent_name) {
  portrait_->SetPlayerAvatar(avatar);
  txt_name->SetText(std::move(opponent_name));
  winners_rim_->SetVisible(false);
  OBJ_AVATAR_WIN->SetVisible(false);
  OBJ_AVATAR_LOOSE->SetVisible(false);
  SetVisible(true);
}

std::optional<int> DealerTable::SeatAt(const Press& press) const {
  for (int seat = 0; seat < seats_; ++seat) {
    if (press.Hits(player(seat)) || press.IndexIn(slots_[seat]) != -1) return seat;
  }
  return std::nullopt;
}

void DealerTable::HideObjects() {
  for (TableCard* card : board_) card->SetVisible(false);
  for (int seat = 0; seat < kMaxDealerSeats; ++seat) {
    player(seat).SetVisible(false);
    for (TableCard* card : slots_[seat]) card->SetVisible(false);
  }
}

void DealerTable::ReinitPosCartes(int seats, Chance& chance) {
  seats_ = seats;
  for (int index = 0; index < std::ssize(board_); ++index) {
    // Turning a card down also ends its tweens. This has to come before the move, or a slide still
    // under way could carry the card off again.
    board_[index]->PutFaceDown(DrawTilt(chance));
    board_[index]->MoveTo(BoardPlace(index));
  }
  for (int seat = 0; seat < seats; ++seat) {
    for (TableCard* card : HoleCards(seat)) card->PutFaceDown(DrawTilt(chance));
    PlaceSeat(seat, seats);
  }
  // Later seats and slots lie on earlier ones again, whatever order the last hand's winners took on the board.
  for (const auto& seat : slots_) {
    for (TableCard* card : seat) card->Raise();
  }
}

void DealerTable::TurnUpBoard(const DealerDeal& deal) {
  for (std::size_t index = 0; index < board_.size(); ++index) board_[index]->SetCard(deal.TFlop[index]);
}

void DealerTable::TurnUpHoleCards(const DealerDeal& deal) {
  for (int seat = 0; seat < seats_; ++seat) {
    const auto views = HoleCards(seat);
    // The index counts the cards of the hand and not the slots, so in Hold'em card 0 goes to slot
    // 1.
    for (std::size_t index = 0; index < views.size(); ++index) views[index]->SetCard(deal.THand[seat][index]);
  }
}

void DealerTable::HilightBadHand(std::optional<int> seat, Action then) {
  for (int each = 0; each < seats_; ++each) {
    // Without a seat, as when nobody chose one, the whole table flutters.
    if (!seat || each == *seat) Pulse(each, kFlutterLeg, kFlutterLegs);
  }
  screen_.After(kFlutterLeg * kFlutterLegs, std::move(then));
}

void DealerTable::AnimWinningHand(const Hand& hand) {
  for (const int seat : hand.showdown.NumWinningHand()) {
    player(seat).LightUp();
    Pulse(seat, kWinLeg, kWinLegs);
  }

  const WinningDisplay display = PlanWinningDisplay(hand, variant_);
  for (std::size_t index = 0; index < board_.size(); ++index) {
    TableCard& card = *board_[index];
    if (display.plays[index]) {
      card.SetRim(art::kAccent);
    } else {
      // These are the places that the winners' hole cards take over.
      card.StepAside(kRiseDelay);
    }
  }
  MoveOntoBoard(display);
}

void DealerTable::MoveOntoBoard(const WinningDisplay& display) {
  std::array<Point, 5> places{};
  for (int index = 0; index < std::ssize(places); ++index) places[index] = BoardPlace(index);
  const std::vector<Spot> spots = SpotsOf(display, places);
  std::vector<std::pair<double, TableCard*>> from_the_left;
  for (std::size_t index = 0; index < spots.size(); ++index) {
    const Substitution& substitution = display.substitutions[index];
    const Spot& spot = spots[index];
    // Spots come back in the order of the substitutions, so one index serves both.
    TableCard& card = *HoleCards(substitution.seat)[substitution.hole_card];
    // `hole_card` counts within the cards that the variant uses, so it must go through `HoleCards`
    // and not index `slots_`.
    card.SetRim(art::kAccent);
    card.Tween({.x = spot.center.x, .y = spot.center.y, .scale = spot.scale},
               {.duration = kSubstitutionTime, .delay = kSubstitutionDelay, .ease = Ease::kQuartOut});
    from_the_left.emplace_back(spot.center.x, &card);
  }
  // Each card lies on those on its left, whose ranks and suits show beside it. Until they move, the seats keep their
  // order.
  std::ranges::sort(from_the_left, {}, &std::pair<double, TableCard*>::first);
  screen_.After(kSubstitutionDelay, [from_the_left = std::move(from_the_left)] {
    for (const auto& [x, card] : from_the_left) card->Raise();
  });
}

void DealerTable::HideCartes() {
  for (TableCard* card : board_) card->SlideOff(kOffRight);
  for (int seat = 0; seat < seats_; ++seat) {
    const bool sits_right = seat % 2 == 1;
    for (TableCard* card : HoleCards(seat)) {
      // Seats 1 and 3 are on the right. A winner's card that has moved to the board, at y 366,
      // leaves to the right with the board, whichever seat it came from.
      card->SlideOff(sits_right || card->y() < kBoardZoneEnd ? kOffRight : kOffLeft);
    }
    player(seat).SetVisible(false);
  }
}

std::span<TableCard* const> DealerTable::HoleCards(int seat) const {
  const std::span<TableCard* const> slots = slots_[seat];
  // Hold'em uses the middle two slots, which `PlaceSeat` centres on the seat.
  return variant_ == PokerVariant::kOmaha ? slots : slots.subspan(1, 2);
}

void DealerTable::Pulse(int seat, Seconds leg, int legs) {
  Rect swollen;
  // Measures the whole hand before any card moves. One common shift keeps the cards' distances,
  // where a shift for each card would push them together at an edge.
  for (const TableCard* card : HoleCards(seat)) swollen = swollen.United(card->SwollenBounds());
  const Point shift = ShiftInto(swollen, SwellRoom());
  for (TableCard* card : HoleCards(seat)) card->Pulse(leg, legs, shift);
}

}  // namespace talvocar::dealer
