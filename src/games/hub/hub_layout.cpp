/*
 * Builds the hub screen: title and corner buttons, three mode tiles, the ranking panel with its
 * header strip, and the start area. Each mode and each scope becomes a Choice of three nodes, a
 * label, an O_CASE and a TapArea over both, kept in modes_ and scopes_. The label types change
 * their look with their frame. The constructor settles game_ before it adds anything, because the
 * title depends on it, and sets start_ and MENU_RANKING, which the hub's other methods use without
 * a null check.
 */
#include "app/app.h"
#include "art/type.h"
#include "games/hub/hub.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar {
namespace {

constexpr Rect kFirstMode{art::kMargin, 156, 218, 158};
// Spreads three tiles over the content width: the third starts at kMargin + kContentWidth - 218
// and so ends at the content's right edge.
constexpr double kModePitch = (art::kContentWidth - kFirstMode.w) / 2;
constexpr Rect kHeader = O_MENU_RANKING::kHeader;

const char* TitleOf(Game game) {
  switch (game) {
    case Game::kDealerHoldem:
      return "quarzel\rHold'EM";
    case Game::kDealerOmaha:
      return "quarzel\rOMAHA";
    case Game::kNuts:
      return "FIND\rTHE NUTS";
    case Game::kPatienceClassic:
      return "PATIENCE\rCLASSIC";
    case Game::kPatienceReplace:
      return "PATIENCE\rREPLACE";
  }
  return "";
}

/// Two lines: a small one over a large one.
class Title : public Text {
 public:
  using Text::Text;

 protected:
  // Each title needs its line break: without one, find gives npos, npos + 1 wraps to 0, and the
  // whole text is drawn on both lines. In the hub's box of height 104 the first line gets 40 and
  // the second 64.
  void Paint(Canvas& canvas) const override {
    constexpr double kFirstLine = 40;
    const std::string_view lines = text();
    const std::size_t line_break = lines.find(Creturn);
    const Rect all = box();
    DrawText(canvas, lines.substr(0, line_break), {all.x, all.y, all.w, kFirstLine}, art::kCaption.Sized(28));
    DrawText(canvas, lines.substr(line_break + 1), {all.x, all.y + kFirstLine, all.w, all.h - kFirstLine}, style());
  }
};

/// A mode's icon and name on a panel. On frame 2 it is lit.
class ModeTile : public Panel {
 public:
  ModeTile(std::string name, const Rect& place, std::string icon, std::string caption)
      : Panel(std::move(name), place),
        icon_(Add<Icon>("icon", Rect::Around({0, -32}, 58), std::move(icon))),
        caption_(Add<Text>("caption", Rect::Around({0, 22}, place.w - 16, 36),
                           art::kLabel.Sized(24).Colored(art::kMuted), std::move(caption))) {}

 protected:
  void OnFrameChanged() override {
    icon_.SetFrame(frame());
    caption_.SetColor(frame() == 2 ? art::kText : art::kMuted);
  }

 private:
  Icon& icon_;
  Text& caption_;
};

/// A scope's name. On frame 2 it is lit.
class ScopeLabel : public Text {
 public:
  ScopeLabel(std::string name, const Rect& place, std::string caption)
      : Text(std::move(name), place, art::kLabel.Colored(art::kMuted).Left(), std::move(caption)) {}

 protected:
  void OnFrameChanged() override { SetColor(frame() == 2 ? art::kText : art::kMuted); }
};

}  // namespace

O_MENU_GAME::O_MENU_GAME(O_APP& app)
    : Hub(app, "O_MENU_GAME"), game_(GameOf(app.FORCEGAME).value_or(Game::kDealerHoldem)) {
  Add<O_BG>();
  Add<IconButton>("CLOSE", kTopLeftButton, "close");
  Add<Title>("CUR_GAME", Rect{kTitlePlace.x, 26, kTitlePlace.w, 104}, art::kDisplay.Sized(52), TitleOf(game_));
  Add<IconButton>("HELP", kTopRightButton, "help_outline");
  LayOutModes();
  MENU_RANKING = &Add<O_MENU_RANKING>(app, *this);
  // Comes after the ranking panel, whose board reaches up behind the header strip.
  LayOutBoardHeader();
  start_ = &Add<StartArea>();
}

void O_MENU_GAME::LayOutModes() {
  const auto mode = [this](int number, const char* name, const char* icon, const char* caption) -> Choice {
    const Rect place = kFirstMode.Moved(kModePitch * (number - 1), 0);
    const std::string radio = "RB_NBHAND_" + std::to_string(number);
    // Braces evaluate from left to right, so the tap area is added last. It reaches 40 below the
    // tile because the O_CASE sits at the tile's lower edge, y 314; the area ends at 354.
    return {&Add<ModeTile>(name, place, icon, caption), &Add<O_CASE>(radio, Point{place.center().x, place.bottom()}),
            &Add<TapArea>("d" + radio, Rect{place.x, place.y, place.w, place.h + 40})};
  };
  modes_ = {mode(1, "O_ICONE_BTW", "play_arrow", "Free play"), mode(2, "O_ICONE_BY", "emoji_events", "Champion"),
            mode(3, "O_ICONE_GATD", "today", "Game of the day")};
}

// The champion's plate, from x 44 to 380, shares the left of the strip with txtTOP5. The scopes
// take the rest, 384 to 536 and 536 to 706.
void O_MENU_GAME::LayOutBoardHeader() {
  txtTOP5 =
      &Add<Text>("txtTOP5", Rect{kHeader.x + 24, kHeader.y, 200, kHeader.h}, art::kCaption.Sized(24).Left(), "TOP 5");

  CHAMPION = &Add<Node>("CHAMPION", Point{kHeader.x, kHeader.y});
  CHAMPION->Add<Picture>("plate", Rect{0, 4, 336, 80},
                         [](Canvas& canvas, const Rect& box) { art::DrawPill(canvas, box, art::kShade); });
  champion_avatar_ = &CHAMPION->Add<O_WHO_PLAYER_MENU>("AVATAR", Rect{4, 8, 72, 72});
  CHAMPION->Add<Text>("caption", Rect{88, 12, 232, 28}, art::kCaption.Sized(20).Colored(art::kAccent).Left(),
                      "CHAMPION");
  champion_name_ = &CHAMPION->Add<Text>("NAME", Rect{88, 38, 232, 40}, art::kHeading.Sized(28).Left());

  const auto scope = [this](int number, double x, double width, const char* name, const char* caption) -> Choice {
    const Rect place{x, kHeader.y, width, kHeader.h};
    const std::string radio = "RB_LB_" + std::to_string(number);
    // The first 60 of the width belong to the O_CASE, placed at 30; the label gets the rest, 92 of
    // 152 for "Today".
    return {&Add<ScopeLabel>(name, Rect{x + 60, place.y, width - 60, place.h}, caption),
            &Add<O_CASE>(radio, Point{x + 30, place.center().y}, 40), &Add<TapArea>("d" + radio, place)};
  };
  scopes_ = {scope(1, 384, 152, "O_ICONE_TODAY", "Today"), scope(2, 536, 170, "O_ICONE_GLOBAL", "All time")};
}

}  // namespace talvocar
