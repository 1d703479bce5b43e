#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/app.h"
#include "art/cards.h"
#include "games/cards/showdown.h"
#include "games/game_test.h"
#include "games/time_bar.h"

namespace talvocar {

/// The upright face of a card as it stands, leaving its tilt aside.
inline Rect FaceOf(const Node& card) {
  return Rect::Around(card.position(), card.width() * card.scale(), card.height() * card.scale());
}

/// Whether the rank and suit down each card's left side show past the cards painted after it. The faces are given in
/// the order in which they are painted.
inline bool EveryIndexShows(const std::vector<Rect>& faces) {
  constexpr double kTolerance = 1e-6;
  for (std::size_t under = 0; under < faces.size(); ++under) {
    const Rect& face = faces[under];
    const double index_ends = face.x + art::kCardIndexWidth * face.w / art::kCardWidth;
    for (std::size_t over = under + 1; over < faces.size(); ++over) {
      const Rect& later = faces[over];
      const bool meets_across = later.x < index_ends - kTolerance && later.right() > face.x + kTolerance;
      if (meets_across && later.y < face.bottom() && later.bottom() > face.y) return false;
    }
  }
  return true;
}

/// Whether a card with a rim of `scale` times its full reach lies on the stage.
inline bool OnTheStage(const Rect& face, double scale) {
  const Rect drawn = face.Inset(-art::kCardRimReach * scale);
  return drawn.x >= 0 && drawn.y >= 0 && drawn.right() <= kStage.right() && drawn.bottom() <= kStage.bottom();
}

/// Plays the dealer game by what the screen shows.
class DealerTest : public GameTest {
 protected:
  static constexpr const char* kHoldem = "BTN_P_1";
  static constexpr const char* kOmaha = "BTN_P_2";

  static std::string Player(int seat) { return "PLAYER_" + std::to_string(seat); }
  static std::string Slot(int seat, int slot) { return "OMAHA_" + std::to_string(seat) + "_" + std::to_string(slot); }

  /// Starts a duel, in Hold'em unless `game` says otherwise, and waits for the first hand. Seat 1 wins that of the
  /// seed 1000 in Hold'em.
  void DuelAgainst(const std::string& rows, int seed = 1000, const char* game = kHoldem) {
    wire.champion = {seed, rows};
    OpenHub(game);
    StartGame(PlayMode::kDuel);
    WaitForHand();
  }

  /// Waits until the hole cards turn up, which starts the time. Call it on a half second of the game's clock.
  void WaitForHand() {
    for (int step = 0; step < 20 && !(Shows(Player(1)) && FrameAt(Slot(1, 2)) != 1); ++step) Wait(0.5s);
  }

  /// The hole cards that show, named by their paths.
  std::vector<std::string> ShownHoleCards() const {
    std::vector<std::string> cards;
    for (int seat = 1; seat <= 4; ++seat) {
      for (int slot = 1; slot <= 4; ++slot) {
        if (Shows(Slot(seat, slot))) cards.push_back(Slot(seat, slot));
      }
    }
    return cards;
  }

  /// The cards of the board and of the seats that show, in the order in which they are painted.
  std::vector<const Node*> PaintedCards() const {
    std::vector<const Node*> cards;
    const std::function<void(const Node&)> visit = [&cards, &visit](const Node& node) {
      if (!node.visible()) return;
      if (node.name().starts_with("FLOP_") || node.name().starts_with("OMAHA_")) cards.push_back(&node);
      for (const auto& child : node.children()) visit(*child);
    };
    visit(At("O_DEAL_MAIN"));
    return cards;
  }

  int Seats() const { return Shows(Player(4)) ? 4 : Shows(Player(3)) ? 3 : 2; }
  double BarWidth() const { return At("ioTIMEBAR_TIME").width(); }

  DealerDeal ShownDeal() const {
    DealerDeal deal;
    for (int place = 0; place < 5; ++place) deal.TFlop[place] = Card(FrameAt("FLOP_" + std::to_string(place + 1)) - 1);
    for (int seat = 0; seat < Seats(); ++seat) {
      int held = 0;
      for (int slot = 1; slot <= 4; ++slot) {
        if (Shows(Slot(seat + 1, slot))) deal.THand[seat][held++] = Card(FrameAt(Slot(seat + 1, slot)) - 1);
      }
    }
    return deal;
  }

  /// The first seat, counted from 1, that wins or that does not.
  int SeatThat(bool wins) const {
    const PokerVariant variant = Shows(Slot(1, 1)) ? PokerVariant::kOmaha : PokerVariant::kHoldem;
    const Showdown showdown = EvalHOLDEM(ShownDeal(), Seats(), variant);
    int seat = 0;
    while (showdown.Wins(seat) != wins) ++seat;
    return seat + 1;
  }

  /// From the end of a hand: waits for the prompt and answers it.
  void Continue() {
    Wait(5s);
    At("Continu");
    Swipe({4, 1200}, 0);
  }

  void WinHand() {
    Tap(Player(SeatThat(true)));
    Continue();
    WaitForHand();
  }

  /// Leaves the end dialog open and at rest.
  void LoseGame() {
    Tap(Player(SeatThat(false)));
    Continue();
    Wait(0.8s);
  }
};

}  // namespace talvocar
