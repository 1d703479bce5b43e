/*
 * Moves the cards on screen: builds the grid, slides the offer, flies a card to its place, marks a
 * line and swaps in another grid at the end. The methods only start tweens and delayed calls and
 * return at once, so whatever must follow a flight belongs in its callback. The three views of the
 * offer keep their positions; a shift gives each a new card and starts it where that card was last
 * seen.
 */
#include "games/patience/table.h"

#include <string>

namespace talvocar::patience {
namespace {

constexpr Seconds kGridBuildStarts = 0.5s;
constexpr Seconds kGridBuildStep = 1.0s / 30;
constexpr Seconds kGridSwapStep = 1.0s / 50;
constexpr Seconds kChampionGridComes = 1.5s;
constexpr Seconds kCoverTime = 0.8s;
constexpr Seconds kPulsePass = 0.2s;
constexpr double kOffLeft = -500;
constexpr double kOffTop = -100;
constexpr double kBandMargin = 7;

/// The offer lies under the grid, so the top row is the farthest.
constexpr Seconds FlightTime(int place) { return 0.6s - 0.1s * RowOf(place); }

}  // namespace

void Table::BuildGrid() {
  for (int place = 0; place < kPlaceCount; ++place) {
    After(kGridBuildStarts + kGridBuildStep * place, [this, place] { places_[place]->SetVisible(true); });
  }
}

void Table::ShowFirstOffer(const Offer& offer) {
  for (const int position : {1, 2, 0}) SlideOffer(position, offer[position], kOffLeft, RandomTilt());
  hint_->SetVisible(true);
}

void Table::ShiftOffer(const Offer& offer, int cards_left) {
  // Each view starts with the place and tilt of its neighbour, so the card seems to move on. The
  // order matters: a tilt must be read before the neighbour gets its new one.
  SlideOffer(0, offer[0], OfferPoint(1).x, offer_[1]->rotation());
  SlideOffer(1, offer[1], OfferPoint(2).x, offer_[2]->rotation());
  SlideOffer(2, offer[2], kOffLeft, RandomTilt());
  // Comes last because `SlideOffer` shows each view. With two cards left, position 1 stays visible
  // and position 2 is hidden.
  for (const int position : {1, 2}) offer_[position]->SetVisible(cards_left > position);
}

void Table::SlideOffer(int position, Card card, double from_x, double tilt) {
  CardView& view = *offer_[position];
  view.SetCard(card);
  view.MoveTo({from_x, OfferPoint(position).y});
  view.SetRotation(tilt);
  view.SetVisible(true);
  view.Tween({.x = OfferPoint(position).x}, {.duration = kOfferSlide});
}

void Table::FlyCardTo(int place, int cards_left, Action on_placed) {
  hint_->SetVisible(false);
  TNbCartes->SetText(std::to_string(cards_left));
  PlaceView& target = *places_[place];
  const Seconds flight = FlightTime(place);
  offer_[0]->Raise();
  offer_[0]->Tween({.x = target.x(), .y = target.y()}, {.duration = flight});

  const bool covers = target.CARD.card().has_value();
  if (covers) {
    target.Raise();
    // The old card leaves while the new one comes in. In row 0 the flight takes 0.6 s and the exit
    // 0.4 s; in row 4 they take 0.2 s and 0.8 s. `kCoverTime` equals the longest exit, so `Land`
    // does not call a place back before it is gone.
    target.Tween({.y = kOffTop}, {.duration = 1s - flight});
  }
  After(covers ? kCoverTime : flight, [this, place, on_placed = std::move(on_placed)] {
    Land(place);
    on_placed();
  });
}

void Table::Land(int place) {
  PlaceView& target = *places_[place];
  // Brings the place back if it flew off with its old card. It then takes over the card and tilt
  // of the view that flew in, which is hidden in its stead.
  target.MoveTo(RectOf(place).center());
  target.CARD.SetCard(offer_[0]->card());
  target.SetRotation(offer_[0]->rotation());
  offer_[0]->SetVisible(false);
}

void Table::ShowLine(const ScoredLine& line) {
  // Two boxes are enough as long as the first and last places of a line are its ends. The negative
  // inset widens the band by 7 on each side.
  const Rect band = RectOf(line.places.front()).United(RectOf(line.places.back())).Inset(-kBandMargin);
  band_->MoveTo(band.center());
  band_->SetWidth(band.w);
  band_->SetHeight(band.h);
  band_->SetVisible(true);
  combiLibTxt->SetText(LineText(line.category));
  AnimGroupeCartes(line.places);
}

void Table::AnimGroupeCartes(const Line& line) {
  for (const int place : line) {
    places_[place]->Tween({.scale = 1}, {.duration = kPulsePass, .ease = Ease::kExpoInOut, .repeats = 3});
  }
}

void Table::ClearLine() {
  band_->SetVisible(false);
  // Emptied rather than hidden, because `ShowLine` sets the text but does not make the label
  // visible again.
  combiLibTxt->SetText({});
}

void Table::ShowGameOver() {
  band_->SetVisible(false);
  combiLibTxt->SetVisible(false);
}

void Table::ShowChampionGrid(std::span<const std::optional<Card>> grid) {
  champion_mark_->SetVisible(true);
  for (int place = 0; place < kPlaceCount; ++place) {
    PlaceView* view = places_[place];
    view->LOCK.SetVisible(false);
    After(kGridSwapStep * place, [view] { view->SetVisible(false); });
    if (place >= std::ssize(grid)) continue;
    // Copies the card into the delayed call, since the span may be gone by then. Each place stays
    // hidden for 1.5 s before its new card shows.
    After(kChampionGridComes + kGridSwapStep * place, [view, card = grid[place]] {
      view->CARD.SetCard(card);
      // An empty place would otherwise keep the tilt of the card that lay there.
      if (!card) view->SetRotation(0);
      view->SetVisible(true);
    });
  }
}

}  // namespace talvocar::patience
