/*
 * Builds the calculator's screen from fixed places on the stage. The constructor adds things from
 * back to front: panels and plus signs, then cards, tap areas, guidance and buttons, and last the
 * statistics and the dialogs. Cards, plus signs and the tap areas of the board all take their
 * positions from `kCards`, so they move together. The pointers and lists stored on the way are
 * what the rest of the class shows, hides and compares with presses.
 */
#include "art/chips.h"
#include "art/type.h"
#include "odds/calculator.h"
#include "odds/card_dialog.h"
#include "odds/hand_result.h"
#include "odds/slots_dialog.h"
#include "odds/statistics_panel.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::odds {
namespace {

constexpr Rect kBoardPanel{32, 134, 412, 190};
constexpr Rect kDeadPanel{456, 134, 262, 190};
constexpr Rect kFirstHandPanel{32, 338, 220, 278};
// A panel's width of 220 and a gap of 13. The hands start at 32, 265 and 498, and the last ends at
// 718, level with the dead cards' panel.
constexpr double kHandPitch = 233;
/// The strip at the top of a panel that holds its caption and its reset button.
constexpr double kHeader = 56;

// The first card of each row is given by its centre. The board and the dead cards share the height
// 251, the middle of the 122 units under their headers.
constexpr TableLayout kCards{.first_hand = {{92, 460}, 100, 0.84},
                             .hand_pitch = kHandPitch,
                             .board = {{88, 251}, 92, 0.76},
                             .turn_gap = 22,
                             .dead = {{497, 251}, 60, 0.5}};

constexpr TextStyle kPlaceholder = art::kNote.Sized(22);

void AddCaption(Node& screen, std::string caption, Point top_left) {
  screen.Add<Text>("caption", Rect{top_left.x, top_left.y + 6, 110, kHeader - 10}, art::kCaption.Sized(20).Left(),
                   std::move(caption));
}

/// It stands in a header, and reaches above it to be easy to hit.
Node& AddReset(Node& screen, std::string name, Point top_right) {
  // For the dead cards' corner at (718, 134) this covers 648 to 728 across and 110 to 190 down. It
  // ends where the header does, so it never takes a press meant for the cards below.
  const Rect place{top_right.x - 70, top_right.y + kHeader - 80, 80, 80};
  return screen.Add<Picture>(std::move(name), place, [](Canvas& canvas, const Rect& /*box*/) {
    // Drawn from the middle of the box, which lies 16 below the panel's top; 13 further down puts
    // the cross near the middle of the header.
    canvas.FillCircle({0, 13}, 19, art::kText.WithAlpha(0.14));
    art::DrawIcon(canvas, "close", Rect::Around({0, 13}, 26));
  });
}

/// Shows through an empty place; a card covers it.
void AddPlus(Node& screen, Point center) { screen.Add<Icon>("plus", Rect::Around(center, 36), "add"); }

Rect HandPanel(int hand) { return kFirstHandPanel.Moved(hand * kHandPitch, 0); }

Rect UnderHeader(const Rect& panel) { return {panel.x, panel.y + kHeader, panel.w, panel.h - kHeader}; }

}  // namespace

O_ODDS_CALC::O_ODDS_CALC(O_APP& app) : Screen(app, "iODDS_MAIN") {
  Add<O_BG>();
  Add<Text>("kind", Rect{124, 22, 502, 30}, art::kCaption, "ODDS");
  TXT_TITLE = &Add<Text>("TXT_TITLE", kTitlePlace.Moved(0, 12), art::kTitle);

  AddBoard();
  AddDeadCards();
  for (int hand = 0; hand < kHandCount; ++hand) AddHand(hand);
  // After the panels and plus signs, which the cards must cover.
  cards_.AddTo(*this);
  cards_.Arrange(kCards);
  AddTapAreas();
  AddGuidance();
  // This assignment starts the list anew, so it must come before `AddButtons`, which appends to
  // it.
  hidden_by_peek_ = {&Add<IconButton>("CLOSE_MAIN", kTopLeftButton, "arrow_back")};
  Add<IconButton>("HELP", kTopRightButton, "help_outline");
  AddButtons();

  iO_ODDS_STATS_MINI = &Add<O_ODDS_STATS>(app, *this);
  // Added after the statistics panel, to lie above it and catch its taps.
  DUMMY_COMBI = &Add<TapArea>("DUMMY_COMBI", O_ODDS_STATS::kSmallPlace);
  iO_PICK = &Add<O_ODDS_PICK>(app, *this);
  iO_LOADSAVE = &Add<O_ODDS_LOADSAVE>(app, *this);
}

void O_ODDS_CALC::AddBoard() {
  Add<Panel>("board_panel", kBoardPanel, kBoardFelt);
  AddCaption(*this, "FLOP", {48, kBoardPanel.y});
  TXT_FLOP = &Add<Text>("TXT_FLOP", Rect{124, 140, 170, 46}, kPlaceholder.Left(), "Tap to add");
  // Beside the caption, not in the panel's corner, which belongs to the turn. It overlaps "Tap to
  // add", but `UpdatePlaceholders` shows only one of the two.
  RAZ_FLOP = &AddReset(*this, "RAZ_FLOP", {166, kBoardPanel.y});
  AddCaption(*this, "TURN", {322, kBoardPanel.y});
  RAZ_TURN = &AddReset(*this, "RAZ_TURN", {kBoardPanel.right(), kBoardPanel.y});

  for (int card = 0; card < kFlopSize; ++card) AddPlus(*this, kCards.board.At(card));
  AddPlus(*this, kCards.Turn());
  TXT_TURN = &Add<Text>("TXT_TURN", Rect::Around(kCards.Turn() + Point{0, 36}, 82, 26),
                        kPlaceholder.Sized(20).Colored(art::kText), "if dealt");
}

void O_ODDS_CALC::AddDeadCards() {
  Add<Panel>("dead_panel", kDeadPanel);
  AddCaption(*this, "DEAD", {kDeadPanel.x + 16, kDeadPanel.y});
  RAZ_FLASH = &AddReset(*this, "RAZ_FLASH", {kDeadPanel.right(), kDeadPanel.y});
  for (int card = 0; card < kDeadCount; ++card) AddPlus(*this, kCards.dead.At(card));
}

void O_ODDS_CALC::AddHand(int hand) {
  // Names count from 1, arrays from 0: hand 0 is "HAND 1" and `RAZ_PLAYER1`.
  const std::string number = std::to_string(hand + 1);
  const Rect panel = HandPanel(hand);
  const Point under_cards{panel.center().x, panel.y + 233};
  Add<Panel>("hand_panel", panel);
  AddCaption(*this, "HAND " + number, {panel.x + 16, panel.y});
  RAZ_PLAYER[hand] = &AddReset(*this, "RAZ_PLAYER" + number, {panel.right(), panel.y});
  for (const int card : {0, 1}) AddPlus(*this, kCards.Hand(hand).At(card));
  // Shares its place with the hand's result, so the two are not meant to be seen together.
  TXT_HAND[hand] = &Add<Text>("TXT_HAND" + number, Rect::Around(under_cards, 196, 40), kPlaceholder, "Tap to add");
  results_[hand] = &Add<HandResult>(hand, under_cards, HandResult::kUnderCards);
  HandResult::AddCaptions(*results_[hand], HandResult::kUnderCards, -97);
}

void O_ODDS_CALC::AddTapAreas() {
  const auto add = [this](CardObject first, int index, std::string name, const Rect& place) {
    // Relies on the hands, and likewise the flop cards, having consecutive numbers in
    // `CardObject`.
    tap_areas_[static_cast<int>(first) + index] = &Add<TapArea>(std::move(name), place);
  };
  // As wide as the pitch, so that neighbouring flop areas meet without a gap. Around 251 the
  // height covers 190 to 312, which stays clear of the hands' reset buttons, whose tops are at
  // 314.
  const auto over_board_card = [](Point center) { return Rect::Around(center, kCards.board.pitch, 122); };
  for (int hand = 0; hand < kHandCount; ++hand) {
    // One area for both cards; `FirstEntry` gets the hand, not a card.
    add(CardObject::kHand1, hand, "DUMMY_HAND_" + std::to_string(hand + 1), UnderHeader(HandPanel(hand)));
  }
  for (int card = 0; card < kFlopSize; ++card) {
    add(CardObject::kFlop1, card, "DUMMY_FLOP" + std::to_string(card + 1), over_board_card(kCards.board.At(card)));
  }
  add(CardObject::kTurn, 0, "DUMMY_TURN", over_board_card(kCards.Turn()));
  add(CardObject::kDead, 0, "DUMMY_FLASH", Rect{kDeadPanel.x, kDeadPanel.y + kHeader, kDeadPanel.w, 122});
}

/// What stands in the place of the statistics until there are any.
void O_ODDS_CALC::AddGuidance() {
  // The guidance fills the same rectangle as the small statistics panel, as the two take turns
  // there.
  constexpr Rect kPlace = O_ODDS_STATS::kSmallPlace;
  constexpr const char* kSteps[] = {
      "Enter one, two or three hands.",
      "Enter the flop, and the turn if it has been dealt.",
      "Read the exact chances. Cards that you saw folded go under DEAD.",
  };
  Node& artwork = Add<Node>("introduction");
  // The texts below are added to the screen, not to `artwork`, so each must join this list to be
  // hidden with it.
  introduction_ = {&artwork};
  artwork.Add<Panel>("panel", kPlace);
  artwork.Add<Text>("heading", Rect{72, kPlace.y + 44, 606, 56}, art::kHeading.Sized(42), "Who is ahead?");
  for (int step = 0; step < 3; ++step) {
    const std::string number = std::to_string(step + 1);
    // The steps' middles lie 190, 326 and 462 below the panel's top.
    const double middle = kPlace.y + 190 + 136 * step;
    // Captures the number by value, because the picture is drawn long after the loop has ended.
    artwork.Add<Picture>("step", Rect::Around({116, middle}, 72), [number](Canvas& canvas, const Rect& box) {
      art::DrawMarker(canvas, box, number, art::kAccent, art::kGround);
    });
    introduction_.push_back(
        &Add<Text>("TXT_INTRO" + number, Rect{180, middle - 50, 506, 100}, art::kBody.Left().Wrapped(), kSteps[step]));
  }

  waiting_note_ = &Add<Panel>("waiting_note", kPlace);
  waiting_note_->Add<Icon>("icon", Rect::Around({0, -90}, 132), "percent", art::kAccent);
  // Places inside the note count from its middle: this one runs from 270 left of it to 270 right.
  waiting_note_->Add<Text>("text", Rect{-270, 10, 540, 160}, art::kBody.Wrapped().AtTop(),
                           "The odds need all three flop cards and at least one hand. No hand may hold just one card.");
}

void O_ODDS_CALC::AddButtons() {
  constexpr Rect kFirst{32, 1222, 220, 84};
  int column = 0;
  for (const std::string word : {"LOAD", "SAVE", "ERASE"}) {
    // With the hands' pitch the buttons stand in the same three columns. `OnPress` looks for these
    // names, so a changed word needs a change there too.
    hidden_by_peek_.push_back(&Add<Button>("BT_" + word, kFirst.Moved(kHandPitch * column++, 0), word,
                                           Button::Look::kQuiet, "BT_" + word + "t"));
  }
  // Lies in the row of the buttons, which are hidden while it shows.
  peek_note_ = &Add<Text>("peek_note", Rect{32, kFirst.y, art::kContentWidth, kFirst.h},
                          art::kLabel.Sized(30).Colored(art::kAccent), "Tap anywhere to go back to the cards");
  peek_note_->SetVisible(false);
}

}  // namespace talvocar::odds
