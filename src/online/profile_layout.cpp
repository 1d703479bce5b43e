/*
 * Builds the avatar picker and the profile screen from fixed coordinates, with the drawing
 * functions for their badge, selection mark and felt. The constructors keep pointers to the nodes
 * that the methods in profile.cpp update later. Node names are part of the contract too: the press
 * handlers there compare against strings such as "dOK" and "CLOSE_avatar", so a renamed node stops
 * responding.
 */
#include "app/number_text.h"
#include "art/type.h"
#include "online/profile.h"
#include "platform/backend_rules.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar {
namespace {

constexpr Rect kOkButton{175, 1104, 400, 104};

void DrawBadge(Canvas& canvas, const Rect& place, std::string_view icon) {
  // The wider disc leaves a ring of 4 units in the ground colour, which sets the badge off from
  // the picture behind it.
  canvas.FillEllipse(place.Inset(-4), art::kGround);
  canvas.FillEllipse(place, art::kAccent);
  art::DrawIcon(canvas, icon, place.Inset(place.w * 0.2), art::kGround);
}

void DrawSelection(Canvas& canvas, const Rect& box) {
  canvas.StrokeEllipse(box, art::kAccent, 7);
  // The badge ends 46 - 42 = 4 units short of the corner, so that its ring of 4 reaches just to
  // the edge of the box.
  DrawBadge(canvas, {box.right() - 46, box.bottom() - 46, 42, 42}, "check");
}

void DrawFelt(Canvas& canvas, const Rect& box) {
  canvas.FillRect(box, Brush::Radial(box.center(), 400, art::kFeltCenter, art::kFeltEdge), art::kPanelCorner);
}

}  // namespace

// The negative inset puts the mark 8 units outside the cell: a cell of 148 gets a mark of 164,
// which frames the face instead of covering it.
O_WEB_PLAYER_AVATAR::O_WEB_PLAYER_AVATAR(std::string name, const Rect& place)
    : O_WHO_PLAYER_MENU(std::move(name), place), SELECT(Add<Picture>("SELECT", box().Inset(-8), DrawSelection)) {}

O_WEB_AVATAR::O_WEB_AVATAR(O_APP& app, std::function<void(int)> on_close)
    : Screen(app, "iO_WEB_AVATAR"), on_close_(std::move(on_close)) {
  Add<O_BG>();
  Add<Text>("title", kTitlePlace, art::kTitle, "CHOOSE A FACE");
  Add<IconButton>("CLOSE_avatar", kTopRightButton, "close");

  constexpr int kColumns = 4;
  for (int cell = 0; cell < kCells; ++cell) {
    const int row = cell / kColumns;
    // Twenty cells fill five rows of four. Cell 19 falls in row 4, column 3, at (636, 894); its
    // lower edge is at 968, clear of the hint at 984.
    const Point center{114.0 + cell % kColumns * 174, 214.0 + row * 170};
    const std::string name = "A_" + doubleDigitFormat(cell + 1);
    cells_[cell] = &Add<O_WEB_PLAYER_AVATAR>(name, Rect::Around(center, 148));
  }

  Add<Text>("hint", Rect{175, 984, 400, 30}, art::kNote, "Swipe for more");
  pager_ = &Add<Pager>(1054, kPages);
  Add<Button>("OKt", kOkButton, "OK");
}

O_WEB_LOGIN::O_WEB_LOGIN(O_APP& app) : Screen(app, "O_WEB_LOGIN") {
  Add<O_BG>();
  Add<Text>("title", kTitlePlace, art::kTitle, "YOUR PROFILE");
  Add<IconButton>("CLOSE", kTopRightButton, "close");

  // Spans 174 to 494 in height, inside the felt's 132 to 592, which leaves room for the hint at
  // 522.
  constexpr Rect kPortrait = Rect::Around({375, 334}, 320);
  Add<Picture>("felt", Rect{art::kMargin, 132, art::kContentWidth, 460}, DrawFelt);
  AVATAR = &Add<O_WHO_PLAYER_MENU>("AVATAR", kPortrait);
  edit_badge_ = &Add<Picture>("edit", Rect::Around({490, 220}, 72),
                              [](Canvas& canvas, const Rect& box) { DrawBadge(canvas, box, "edit"); });
  avatar_hint_ = &Add<Text>("avatar_hint", Rect{75, 522, 600, 40}, art::kLabel);
  Add<TapArea>("dAVATAR", kPortrait);

  Add<Text>("name_caption", Rect{56, 630, 400, 32}, art::kCaption.Left(), "NICKNAME");
  // OnPress gives the input the focus when this panel is hit, so a press beside the text works as
  // well.
  Add<Panel>("name_field", Rect{art::kMargin, 672, art::kContentWidth, 116}, art::kRaised)
      .Add<Icon>("pencil", Rect::Around({290, 0}, 44), "edit", art::kAccent);
  // The field itself limits the characters and the greatest length. The least length is left to
  // Start, since a shorter text has to be possible while typing.
  NAME = &Add<InputText>("NAME", Rect{64, 680, 560, 100}, art::kHeading.Sized(46).Left(),
                         std::string(kNicknameCharacters), kMaxNicknameLength);
  Add<Text>("name_hint", Rect{56, 800, 638, 36}, art::kNote.Left(), "3 to 16 characters, shown on the leaderboards");

  Add<Panel>("code_panel", Rect{art::kMargin, 888, art::kContentWidth, 152});
  Add<Text>("code_caption", Rect{64, 924, 360, 32}, art::kCaption.Left(), "PLAYER CODE");
  Add<Text>("code_hint", Rect{64, 966, 380, 36}, art::kNote.Left(), "Yours alone, whatever your name");
  ID = &Add<Text>("ID", Rect{450, 924, 236, 80}, art::kTitle.Sized(50).Colored(art::kAccent).Right());

  Add<Button>("OK", kOkButton, "OK");
  // This area, not the button beneath it, carries the name that OnPress looks for.
  Add<TapArea>("dOK", kOkButton);

  // The callback captures this screen, so the picker must not outlive it.
  iO_WEB_AVATAR = &Add<O_WEB_AVATAR>(app, [this](int avatar) { ChangeAvatar(avatar); });
}

}  // namespace talvocar
