/*
 * Builds the nodes of a tile, of the board and of the menu, at fixed places. The constructors keep
 * pointers to the nodes that are changed or tested for taps later, and the order in those arrays
 * is what links a tap to its tile or series.
 */
#include "art/type.h"
#include "games/guess_who/guess_who.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::guess_who {
namespace {

constexpr int kColumns = 4;
// Four columns take 4 * 167 + 3 * 10 = 698, from x = 26 to 724. The five rows end at 262 + 5 * 184
// + 4 * 10 = 1222.
constexpr Rect kFirstTile{26, 262, 167, 184};
constexpr double kTileGap = 10;
constexpr Color kTile = art::kFeltEdge.Mixed(art::kGround, 0.4);

constexpr Rect kFirstSeries{art::kMargin, 196, art::kContentWidth, 190};
// A row's height of 190 and a gap of 16. The fifth row starts at 196 + 4 * 206 = 1020 and ends at
// 1210.
constexpr double kSeriesPitch = 206;

}  // namespace

O_WHO_PLAYER::O_WHO_PLAYER(std::string name, const Rect& place, Color line) : Node(std::move(name), place) {
  Add<Picture>("CADRE", box(),
               [line](Canvas& canvas, const Rect& tile) { art::DrawPanel(canvas, tile, kTile, line, 20); });
  // The face is a square set by the tile's width, and the name gets the height that is left. A
  // board tile of 167 by 184 has a face of 135 and a name 184 - 10 - 135 - 4 = 35 high. A wider
  // tile of the same height would squeeze the name.
  const Rect face{box().x + 16, box().y + 10, width() - 32, width() - 32};
  iPO_AVATAR = &Add<AvatarPicture>(face);
  txt_name = &Add<Text>("txt_name", Rect{box().x + 8, face.bottom(), width() - 16, box().bottom() - face.bottom() - 4},
                        art::kLabel);
}

O_WHO_MAIN::O_WHO_MAIN(O_APP& app, Action on_close) : Screen(app, "iO_WHO_MAIN"), on_close_(std::move(on_close)) {
  constexpr Rect kSecret{26, 26, 196, 218};
  Add<O_BG>(O_BG::Look::kFelt);
  // Not part of the tile, so it marks the place while the secret face is still faded out.
  Add<Panel>("secret_place", kSecret.Inset(2), art::kShade);
  secret_ = &Add<O_WHO_PLAYER>("PLAYER_0", kSecret, art::kAccent);
  Add<Text>("caption", Rect{248, 52, 380, 36}, art::kCaption.Sized(24).Colored(art::kAccent).Left(),
            "YOUR SECRET FACE");
  Add<Text>("hint", Rect{248, 128, 470, 116}, art::kBody.Sized(28).Left().Wrapped().AtTop(),
            "Keep it to yourself. Ask your friend yes/no questions, and tap the faces that you rule out.");
  Add<IconButton>("CLOSE_MAIN", kTopRightButton, "close");

  for (int i = 0; i < kFacesPerSeries; ++i) {
    const int row = i / kColumns;
    const Rect place = kFirstTile.Moved(i % kColumns * (kFirstTile.w + kTileGap), row * (kFirstTile.h + kTileGap));
    // The secret tile is PLAYER_0 and stays out of this array, so a tap on it flips nothing.
    tiles_[i] = &Add<O_WHO_PLAYER>("PLAYER_" + std::to_string(i + 1), place, art::kLine);
  }
}

O_GUESSWHO::O_GUESSWHO(O_APP& app) : Module(app, "O_GUESSWHO") {
  Add<O_BG>();
  Add<IconButton>("CLOSE", kTopLeftButton, "close");
  Add<Text>("title", kTitlePlace, art::kTitle, "GUESS WHO");
  Add<IconButton>("HELP", kTopRightButton, "help_outline");
  Add<Text>("hint", Rect{art::kMargin, 126, art::kContentWidth, 44}, art::kBody.Colored(art::kMuted),
            "Choose the same series as your friend");
  for (int index = 0; index < kSeriesCount; ++index) LayOutSeries(index);
  // Gives the menu back the taps that Start took from it.
  iO_WHO_MAIN = &Add<O_WHO_MAIN>(app, [this] { ClicOn(); });
}

void O_GUESSWHO::LayOutSeries(int index) {
  const std::string number = std::to_string(index + 1);
  const Rect row = kFirstSeries.Moved(0, index * kSeriesPitch);
  const double middle = row.center().y;
  Add<Panel>("RB_SERIE_" + number, row);
  Add<Text>("caption", Rect{52, middle - 54, 120, 30}, art::kCaption, "SERIES");
  Add<Text>("number", Rect{52, middle - 22, 120, 80}, art::kDisplay.Sized(72).Colored(art::kAccent), number);
  for (int place = 0; place < kPreviewFaces; ++place) {
    previews_[index][place] = &Add<O_WHO_PLAYER_MENU>("PIC_0" + number + "_0" + std::to_string(place + 1),
                                                      Rect::Around({246.0 + 130 * place, middle}, 120));
  }
  // One area covers the whole row, so a tap on the preview faces counts too. Its index here is the
  // index into TabSeries.
  series_buttons_[index] = &Add<TapArea>("dRB_SERIE_" + number, row);
}

}  // namespace talvocar::guess_who
