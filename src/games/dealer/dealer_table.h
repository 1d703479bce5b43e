#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "games/dealer/dealer_rules.h"
#include "games/dealer/table_card.h"
#include "games/dealer/winning_display.h"
#include "stage/text.h"
#include "ui/widgets/avatar_view.h"

namespace talvocar::dealer {

/// The face and name of the opponent at a seat, with the mark of a right or a wrong choice.
class O_DEAL_PLAYER : public Node {
 public:
  explicit O_DEAL_PLAYER(std::string name);

  /// Shows that opponent, unmarked.
  void Affiche(int avatar, std::string opponent_name);
  void Good() { OBJ_AVATAR_WIN->SetVisible(true); }
  void Bad() { OBJ_AVATAR_LOOSE->SetVisible(true); }
  /// Shows that this seat takes the pot, whoever answered and however.
  void LightUp() { winners_rim_->SetVisible(true); }

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  Node* winners_rim_;
  O_WHO_PLAYER_MENU* portrait_;
  Text* txt_name;
  Node* OBJ_AVATAR_WIN;    ///< The win mark.
  Node* OBJ_AVATAR_LOOSE;  ///< The lose mark.
};

/// The board and the seats of the dealer game: where they stand and how they move. Seats count from 0.
class DealerTable {
 public:
  /// Adds its parts to `screen`.
  DealerTable(Node& screen, PokerVariant variant);

  O_DEAL_PLAYER& player(int seat) const { return *players_[seat]; }
  /// The seat whose cards or opponent the press is on.
  std::optional<int> SeatAt(const Press& press) const;

  /// Hides every card and opponent.
  void HideObjects();
  /// Lays the cards out for `seats` seats, each with a new tilt and its back up.
  void ReinitPosCartes(int seats, Chance& chance);
  void TurnUpBoard(const DealerDeal& deal);
  void TurnUpHoleCards(const DealerDeal& deal);

  /// Makes the cards of a wrong choice flutter, or every seat's, and calls `then` when they are still again.
  void HilightBadHand(std::optional<int> seat, Action then);
  /// Marks the cards that win, and moves the winners' onto the board in place of those that do not play.
  void AnimWinningHand(const Hand& hand);
  /// Slides the cards off the screen and hides the opponents.
  void HideCartes();

 private:
  /// The slots of a seat that this variant uses.
  std::span<TableCard* const> HoleCards(int seat) const;
  static Point BoardPlace(int index);
  /// Slides the winners' cards that play to their spots, after those on the board have made room.
  void MoveOntoBoard(const WinningDisplay& display);
  /// Where swelling cards may reach: they leave the category of the hand in view.
  static Rect SwellRoom();
  void PlaceSeat(int seat, int seats);
  /// Swells the seat's cards together, moving them as one as far inwards as keeps them in the swell room.
  void Pulse(int seat, Seconds leg, int legs);

  Node& screen_;
  PokerVariant variant_;
  int seats_ = kFirstSeats;
  std::array<TableCard*, 5> board_{};
  std::array<O_DEAL_PLAYER*, kMaxDealerSeats> players_{};
  std::array<std::array<TableCard*, kMaxHoleCards>, kMaxDealerSeats> slots_{};
};

}  // namespace talvocar::dealer
