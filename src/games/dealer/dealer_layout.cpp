/*
 * Holds the coordinates of the dealer screen and builds its parts: the opponents' plates, the
 * table of cards, the texts and the result banner. Parts added later lie over earlier ones, so the
 * order of construction is also the order of the layers. Every seat and slot is created once, for
 * a full table, and `PlaceSeat` moves them whenever the number of seats or the variant asks for
 * other places. Seats and slots count from 0 in the code, but from 1 in the node names.
 */
#include <array>

#include "art/type.h"
#include "games/dealer/dealer_game.h"
#include "ui/widgets/picture.h"

namespace talvocar::dealer {
namespace {

constexpr double kBoardY = 366;
constexpr double kBoardPitch = 130;
constexpr Rect kUnderTheBoard{75, 462, 600, 56};

/// The middle of each seat's cards at a full table.
constexpr std::array<Point, kMaxDealerSeats> kSeats = {{{195, 712}, {555, 712}, {195, 1004}, {555, 1004}}};
constexpr Point kPlayerFromCards{0, -134};

/// Smaller tables close up around the middle.
constexpr Point ShiftOf(int seat, int seats, PokerVariant variant) {
  // The places in `kSeats` are already those of a full table, so nothing moves. From here on there
  // are two or three seats.
  if (seats == kMaxDealerSeats) return {};
  // The third seat is alone in its row and goes to the middle: 195 + 180 = 375.
  if (seat == 2) return {180, 0};
  // Hold'em hands are narrow enough to come closer, to x 225 and 525. Omaha hands stay at 195 and
  // 555.
  const double inwards = variant == PokerVariant::kHoldem ? 30 : 0;
  // Two seats have no second row below them, so they come down from y 712 to 812.
  return {seat == 0 ? inwards : -inwards, seats == 2 ? 100.0 : 0.0};
}

constexpr Rect kNamePlate = Rect::Around({}, 272, 68);

void DrawWinnersRim(Canvas& canvas, const Rect& box) {
  art::DrawPill(canvas, box, art::kAccent.WithAlpha(0.22));
  canvas.StrokeRect(box, art::kAccent, 4, box.h / 2);
}

// The drawing keeps the `icon` pointer and not a copy of the text, so the name must outlive the
// node, as a literal does.
Drawing Mark(const char* icon, Color color) {
  return [icon, color](Canvas& canvas, const Rect& box) {
    canvas.FillEllipse(box, color);
    art::DrawIcon(canvas, icon, box.Inset(6), art::kGround);
  };
}

/// Says how a hand ended. Its frame is an `Outcome`.
class ResultBanner : public Node {
 public:
  ResultBanner() : Node("WINLOOSE", Rect::Around({375, 0}, 560, 84)) { LetPressesThrough(); }

 protected:
  void Paint(Canvas& canvas) const override {
    struct Look {
      const char* icon;
      const char* words;
      Color color;
    };
    constexpr std::array<Look, 5> kLooks = {{{"check", "WELL SPOTTED", art::kGood},
                                             {"close", "WRONG SEAT", art::kBad},
                                             {"bolt", "CHAMPION WAS FASTER", art::kAccent},
                                             {"thumb_down", "CHAMPION MISSED", art::kText},
                                             {"timer_off", "TIME IS UP", art::kBad}}};
    // Outcomes count from 1 and the looks from 0, so frame 5, `kTimeOver`, takes the last look.
    // The looks must stay in the order of `Outcome`, and the frame must be set to one of its
    // values before the banner is painted.
    const Look& look = kLooks[frame() - 1];
    art::DrawPill(canvas, box(), look.color);
    art::DrawIcon(canvas, look.icon, Rect::Around({box().x + 48, 0}, 48), art::kGround);
    DrawText(canvas, look.words, box().Inset(80, 12), art::kButtonText);
  }
};

}  // namespace

// The rim is added first, so that the portrait, the name and the marks lie over it. Both marks
// have the same place at the right end of the plate.
O_DEAL_PLAYER::O_DEAL_PLAYER(std::string name) : Node(std::move(name), Rect::Around({}, kNamePlate.w, 88)) {
  constexpr Rect kMarkPlace = Rect::Around({102, 0}, 52);
  winners_rim_ = &Add<Picture>("winners_rim", kNamePlate, DrawWinnersRim);
  portrait_ = &Add<O_WHO_PLAYER_MENU>("portrait", Rect::Around({-92, 0}, 88));
  txt_name = &Add<Text>("txt_name", Rect{-39, -22, 112, 44}, art::kLabel.Left());
  OBJ_AVATAR_WIN = &Add<Picture>("OBJ_AVATAR_WIN", kMarkPlace, Mark("check", art::kGood));
  OBJ_AVATAR_LOOSE = &Add<Picture>("OBJ_AVATAR_LOOSE", kMarkPlace, Mark("close", art::kBad));
}

void O_DEAL_PLAYER::Paint(Canvas& canvas) const { art::DrawPill(canvas, kNamePlate, art::kShade); }

DealerTable::DealerTable(Node& screen, PokerVariant variant) : screen_(screen), variant_(variant) {
  for (int index = 0; index < std::ssize(board_); ++index) {
    board_[index] = &screen.Add<TableCard>("FLOP_" + std::to_string(index + 1), BoardPlace(index));
  }
  for (int seat = 0; seat < kMaxDealerSeats; ++seat) {
    players_[seat] = &screen.Add<O_DEAL_PLAYER>("PLAYER_" + std::to_string(seat + 1));
  }
  // The hole cards come last, since they grow over the opponents and slide onto the board. They have a layer of their
  // own, in which those that join the board can be put in order.
  Node& hole_cards = screen.Add<Node>("hole_cards");
  for (int seat = 0; seat < kMaxDealerSeats; ++seat) {
    for (int slot = 0; slot < kMaxHoleCards; ++slot) {
      const std::string name = "OMAHA_" + std::to_string(seat + 1) + "_" + std::to_string(slot + 1);
      slots_[seat][slot] = &hole_cards.Add<TableCard>(name, kSeats[seat]);
    }
  }
}

// The third card stands in the middle at x 375, and the outer two at 115 and 635.
Point DealerTable::BoardPlace(int index) { return {375 + (index - 2) * kBoardPitch, kBoardY}; }

// Begins at y 518, where the strip with the question and the winning category ends, and reaches
// the other three edges of the stage.
Rect DealerTable::SwellRoom() {
  return {kStage.x, kUnderTheBoard.bottom(), kStage.w, kStage.bottom() - kUnderTheBoard.bottom()};
}

void DealerTable::PlaceSeat(int seat, int seats) {
  // Omaha cards overlap so that only the index of each covered card shows, while Hold'em cards lie
  // side by side with a gap of 8.
  const double pitch = variant_ == PokerVariant::kOmaha ? art::kCardIndexWidth + 2 : art::kCardWidth + 8;
  const Point middle = kSeats[seat] + ShiftOf(seat, seats, variant_);
  player(seat).MoveTo(middle + kPlayerFromCards);
  // The four slots lie evenly around the middle, at -1.5, -0.5, 0.5 and 1.5 pitches. Hold'em uses
  // the inner two, so its pair is centred as well.
  for (int slot = 0; slot < kMaxHoleCards; ++slot) slots_[seat][slot]->MoveTo(middle + Point{(slot - 1.5) * pitch, 0});
}

// Members are initialised in the order of their declaration: `variant_` has to come before
// `table_`, which reads it, and the result banner after the table, to lie over the cards. The
// bar's second callback unwraps the champion's hand and answer unchecked, so it may fire only in a
// hand that he answered.
O_DEAL_MAIN::O_DEAL_MAIN(O_APP& app, GameHost& host, Game game)
    : ScoredGame(app, host, game, {"O_DEAL_MAIN", DialogCode::DEAL_EXITGAME}),
      variant_(game == Game::kDealerOmaha ? PokerVariant::kOmaha : PokerVariant::kHoldem),
      TIMEBARRE(
          Add<O_DEAL_TIMEBAR>([this] { GameOverEndTime(); }, [this] { VilainClic(ChampionsHand()->answer->seat); })),
      txtHelp(Add<Text>("txtHelp", kUnderTheBoard, art::kHeading.Sized(32), "Who wins the pot?")),
      t_RESULT(Add<Text>("t_RESULT", kUnderTheBoard, art::kDisplay.Sized(46).Colored(art::kAccent))),
      table_(*this, variant_),
      WINLOOSE(Add<ResultBanner>()),
      LEVELUP(Add<Banner>("LEVELUP", START.y())) {}

void O_DEAL_MAIN::PlaceMessages() {
  // With two seats the only row of cards is at y 812, so the messages can stand higher than under
  // a second row at 1004.
  WINLOOSE.SetY(NbPlayers == 2 ? 1100 : 1175);
  Continu.SetY(NbPlayers == 2 ? 1050 : 1135);
}

}  // namespace talvocar::dealer
