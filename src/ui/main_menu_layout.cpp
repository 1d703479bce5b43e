/*
 * Builds the main menu's nodes once, in the constructors, and ties each row to the action that
 * opens its game or tool. O_MENUG lays a background under an O_SUBMENU, which adds its header, the
 * tab bar and then the rows of both tabs. A row's emblem comes from one of the small drawing
 * functions, and its action waits in the tab's list of modules. The tab bar has to come before the
 * rows, because LayOutTabs overwrites each tab's whole record.
 */
#include "app/app.h"
#include "art/avatar.h"
#include "art/cards.h"
#include "art/chips.h"
#include "art/type.h"
#include "games/cards/card_literal.h"
#include "stage/text.h"
#include "ui/main_menu.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar {
namespace {

constexpr Rect kTabs{art::kMargin, 190, art::kContentWidth, 88};
// This leaves 24 under the tab bar, which ends at 190 + 88 = 278.
constexpr double kFirstRowY = 302;
constexpr double kRowHeight = 138;
// The gap between rows is 153 - 138 = 15.
constexpr double kRowPitch = 153;

/// Its caption is dark on frame 1, where the lit bar is behind it.
class TabButton : public Node {
 public:
  TabButton(std::string name, const Rect& place, std::string caption)
      : Node(std::move(name), place),
        caption_(Add<Text>("caption", box(), art::kButtonText.Sized(32), std::move(caption))) {}

 protected:
  void OnFrameChanged() override { caption_.SetColor(frame() == 1 ? art::kGround : art::kMuted); }

 private:
  Text& caption_;
};

/// A module's button. On frame 2 it is the chosen one.
class Row : public Node {
 public:
  // The row is made at the origin and held by its top left corner, so AddModuleButton can place it
  // with a single move and the children go with it.
  Row(std::string name, std::string title, std::string about, Drawing emblem)
      : Node(std::move(name), Rect{0, 0, art::kContentWidth, kRowHeight}, kByTopLeft) {
    Add<Picture>("emblem", Rect::Around({90, kRowHeight / 2}, 140, 110), std::move(emblem));
    Add<Text>("title", Rect{178, 26, 440, 48}, art::kHeading.Left(), std::move(title));
    Add<Text>("about", Rect{178, 76, 440, 34}, art::kNote.Left(), std::move(about));
    Add<Icon>("arrow", Rect::Around({650, kRowHeight / 2}, 40), "chevron_right");
  }

 protected:
  void Paint(Canvas& canvas) const override {
    const bool chosen = frame() == 2;
    art::DrawPanel(canvas, box(), chosen ? art::kPanel.Mixed(art::kAccent, 0.14) : art::kPanel.Mixed(art::kRaised, 0.4),
                   chosen ? art::kAccent : art::kLine);
  }
};

/// The emblem is the same at every paint, so it is kept under the row's name.
std::unique_ptr<Node> MakeRow(const std::string& name, std::string title, std::string about, const Drawing& emblem) {
  return std::make_unique<Row>(name, std::move(title), std::move(about),
                               [name, emblem](Canvas& canvas, const Rect& box) {
                                 // The name is the key, so a number must not be used twice within
                                 // a tab.
                                 canvas.DrawKept(name, box, [&](Canvas& kept) { emblem(kept, box); });
                               });
}

// The names are read once, when the row is made. The drawing holds the resulting cards and not the
// string view, so it doesn't depend on the caller's text.
Drawing Fan(std::string_view names, double scale = 0.58) {
  return [cards = CardsNamed(names), scale](Canvas& canvas, const Rect& box) {
    art::DrawCardFan(canvas, cards, box.center(), scale);
  };
}

void DrawReplacedCard(Canvas& canvas, const Rect& box) {
  for (const double side : {-1, 1}) {
    // The card is drawn around the origin and the transform puts it in place: side -1 gives the
    // back, 18 to the left and tilted by -4.5, and side 1 the five of hearts, mirrored and on top.
    const CanvasScope scope(canvas, Transform::At(box.center() + Point{side * 18, 0}, 0.58, side * 4.5));
    side < 0 ? art::DrawCardBack(canvas, art::CardPlace({}))
             : art::DrawCard(canvas, CardNamed("5h"), art::CardPlace({}));
  }
}

void DrawTwoFaces(Canvas& canvas, const Rect& box) {
  art::DrawAvatar(canvas, 35, Rect::Around(box.center() - Point{26, 0}, 80));
  // The disc has to come between the faces. Its radius of 43 is 3 more than that of the second
  // face, so it cuts a gap out of the first one.
  canvas.FillCircle(box.center() + Point{26, 0}, 43, art::kPanel);
  art::DrawAvatar(canvas, 14, Rect::Around(box.center() + Point{26, 0}, 80));
}

void DrawRange(Canvas& canvas, const Rect& box) {
  // Cells of 17 at a pitch of 20 run from -40 to 40 around the centre, which keeps the grid of
  // five centred.
  const Rect first_cell = Rect::Around(box.center() - Point{40, 40}, 17);
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 5; ++column) {
      // Lights the top row and the diagonal, then columns 0 to 3 of row 1 (2 + 3 < 6) and 0 to 1
      // of row 2 (4 + 1 < 6). That makes 14 of the 25 cells.
      const bool pushed = row == column || row == 0 || 2 * row + column < 6;
      canvas.FillRect(first_cell.Moved(20 * column, 20 * row), pushed ? art::kGood : art::kLine, 4);
    }
  }
}

void DrawAllIn(Canvas& canvas, const Rect& box) {
  art::DrawChip(canvas, Rect::Around(box.center() + Point{-26, 12}, 66), {art::kHearts, art::kWhite}, 10);
  art::DrawChip(canvas, Rect::Around(box.center() + Point{28, 14}, 66), {art::kDiamonds, art::kWhite}, 25);
  // Drawn last, so that it lies over the other two.
  art::DrawChip(canvas, Rect::Around(box.center() + Point{0, -14}, 70), art::kLitChip);
}

}  // namespace

O_MENUG::O_MENUG(O_APP& app) : Screen(app, "iO_MENUG") {
  Add<O_BG>();
  menu_ = &Add<O_SUBMENU>(app);
  // The Screen constructor hides every screen. This one shows from the start, while the O_SUBMENU
  // inside it stays hidden.
  SetVisible(true);
}

O_SUBMENU::O_SUBMENU(O_APP& app) : Screen(app, "O_SUBMENU") {
  LayOutHeader();
  LayOutTabs();
  LayOutPlayTab();
  LayOutWorkTab();
}

void O_SUBMENU::LayOutHeader() {
  AVATAR_P = &Add<O_WHO_PLAYER_MENU>("AVATAR_P", Rect{art::kMargin, 36, 120, 120});
  Add<Text>("title", Rect{174, 38, 330, 50}, TextStyle{{40, Face::kHeavy, 0.1}, art::kText}.Left(), "TALVOCAR");
  stars_ = &Add<Stars>(Point{174, 94}, 28, true);
  experience_ = &Add<O_BARRE_XP>(Rect{174, 136, 330, 14});
  // The height of 96 is the middle of the avatar, 36 + 120 / 2. The two buttons are 96 apart, just
  // over the 92 that each one's box takes.
  Add<IconButton>("CLOSE", Point{586, 96}, "person");
  Add<IconButton>("HELP", Point{kTopRightButton.x, 96}, "help_outline");
}

void O_SUBMENU::LayOutTabs() {
  const auto pill = [](Color color) {
    return [color](Canvas& canvas, const Rect& box) { art::DrawPill(canvas, box, color); };
  };
  const Rect left{kTabs.x, kTabs.y, kTabs.w / 2, kTabs.h};
  const Rect right = left.Moved(left.w, 0);
  Add<Picture>("tabs", kTabs, pill(art::kShade));
  // The assignment replaces the whole record, so the button is set only afterwards. The well, the
  // bars and the buttons are added in the order in which they lie on each other, captions on top.
  tab(TabId::kWork) = {.bar = &Add<Picture>("iO_MENUG_BG_G", left.Inset(6), pill(art::kAccent)), .away_x = -1000};
  tab(TabId::kPlay) = {.bar = &Add<Picture>("iO_MENUG_BG_D", right.Inset(6), pill(art::kAccent)), .away_x = 1000};
  tab(TabId::kWork).button = &Add<TabButton>("bWORK", left, "WORK");
  tab(TabId::kPlay).button = &Add<TabButton>("bPLAY", right, "PLAY");
}

void O_SUBMENU::LayOutPlayTab() {
  const auto game = [this](int number, Selector selector, const char* title, const char* about, const Drawing& emblem) {
    // The stored action holds its own copy of the selector, because it outlives this call.
    AddModuleButton(TabId::kPlay, number, MakeRow("BTN_P_" + std::to_string(number), title, about, emblem),
                    [this, selector] { OpenHub(selector); });
  };
  game(1, Selector::kHoldem, "Dealer Hold'em", "Tap the seat that wins the pot", Fan("As Kh"));
  game(2, Selector::kOmaha, "Dealer Omaha", "Four cards a seat, two must play", Fan("9h Js Qc Ad", 0.39));
  game(3, Selector::kNuts, "Find the nuts", "The best five, against the clock", Fan("9s Ts"));
  game(4, Selector::kPatienceClassic, "Patience classic", "Ten poker hands on one grid", Fan("7c 7d"));
  game(5, Selector::kPatienceReplace, "Patience replace", "35 cards, and a second chance", DrawReplacedCard);
  // This module opens through its own call and not through a hub, so it goes around the helper
  // above. Its number is 7, yet it stands sixth, since the place comes from the count of rows.
  AddModuleButton(TabId::kPlay, 7, MakeRow("BTN_P_7", "Guess who", "Twenty faces, one secret", DrawTwoFaces),
                  [this] { OpenLater([this] { fg.GuessWho(); }); });
}

void O_SUBMENU::LayOutWorkTab() {
  const auto tool = [this](int number, Action open, const char* title, const char* about, const Drawing& emblem) {
    AddModuleButton(TabId::kWork, number, MakeRow("BTN_W_" + std::to_string(number), title, about, emblem),
                    std::move(open));
  };
  const auto push_fold = [this](NashMode mode) -> Action {
    return [this, mode] { OpenLater([this, mode] { fg.OpenNash(mode); }); };
  };
  const auto odds = [this](Selector selector) -> Action {
    return [this, selector] {
      // Both odds tools share this field, so it is set when the action runs. Set during layout, it
      // would keep the last value for both. It also has to be set before the deferred OpenOdds.
      fg.FORCEGAME = selector;
      OpenLater([this] { fg.OpenOdds(); });
    };
  };
  tool(1, push_fold(NashMode::kHand), "Push or fold", "One hand, every stack and seat", Fan("Ad 5d"));
  tool(2, push_fold(NashMode::kChart), "Push ranges", "The chart for each stack and seat", DrawRange);
  tool(3, push_fold(NashMode::kTrainer), "Push/fold trainer", "All-in or not? From Fish to Pro", DrawAllIn);
  tool(4, odds(Selector::kHoldem), "Odds Hold'em", "Exact chances for up to three hands", Fan("Qs Qh"));
  tool(5, odds(Selector::kShortDeck), "Odds short deck", "The same with 36 cards, six to ace", Fan("6h Ac"));
}

void O_SUBMENU::AddModuleButton(TabId id, int number, std::unique_ptr<Node> button, Action open) {
  std::vector<ModuleButton>& modules = tab(id).modules;
  // The count is read before the new row joins the list: the first row lands at 302, the second at
  // 455 and the sixth at 302 + 5 * 153 = 1067.
  button->MoveTo({kHomeX, kFirstRowY + kRowPitch * static_cast<double>(modules.size())});
  // Adopt hands the node to the menu and the list keeps only its address. After this line `button`
  // is empty, so the move has to come first.
  modules.push_back({&Adopt(std::move(button)), number, std::move(open)});
}

}  // namespace talvocar
