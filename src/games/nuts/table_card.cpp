/*
 * Moves a card between its place and an answer slot. SetCard prepares it while it is hidden,
 * InitPos shows it, and MoveToBoard serves both directions, with taps off until the landing.
 */
#include "games/nuts/table_card.h"

#include "art/palette.h"

namespace talvocar::nuts {
namespace {

constexpr Seconds kFlight = 0.3s;
constexpr Seconds kPulseSwing = 0.2s;

}  // namespace

O_NUTS_CARD::O_NUTS_CARD(std::string name, Point place, OnTap on_tap)
    : Node(std::move(name), art::CardPlace(place)),
      CARD(Add<CardView>("CARD", Point{})),
      place_(place),
      on_tap_(std::move(on_tap)) {
  SetVisible(false);
}

void O_NUTS_CARD::SetCard(Card card, int degrees) {
  CARD.SetCard(card);
  // RevealNuts may have left a rim and a dimmed card behind.
  CARD.SetRim(std::nullopt);
  SetRotation(degrees);
  SetAlpha(1);
}

void O_NUTS_CARD::InitPos() {
  Raise();
  MoveTo(place_);
  SetVisible(true);
  ClicOn();
}

void O_NUTS_CARD::MoveToBoard(Point slot, Action on_landing) {
  Raise();
  ClicOff();
  const auto land = [this, then = std::move(on_landing)] {
    ClicOn();
    // Moveback passes no action, so there may be nothing to call.
    if (then) then();
  };
  Tween({.x = slot.x, .y = slot.y}, {.duration = kFlight, .on_end = land});
}

void O_NUTS_CARD::Pulse() { Tween({.scale = 0.95}, {.duration = kPulseSwing, .ease = Ease::kExpoInOut, .repeats = 5}); }

void O_NUTS_CARD::MarkAsNuts() { CARD.SetRim(art::kAccent); }

void O_NUTS_CARD::OnPress(const Press& /*press*/) { on_tap_(*this); }

}  // namespace talvocar::nuts
