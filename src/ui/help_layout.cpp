/*
 * Lays out the help screen, from the title down to the small print. Title and text are set anew at
 * each page turn, while the picture asks for the current page whenever it is painted and so needs
 * no pointer of its own.
 */
#include "app/app.h"
#include "art/type.h"
#include "ui/help.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar {

O_HELP::O_HELP(O_APP& app) : Screen(app, "O_HELP") {
  Add<O_BG>();
  title_ = &Add<Text>("title", kTitlePlace, art::kHeading.Sized(42));
  Add<IconButton>("CLOSE_MAIN", kTopRightButton, "close");

  Add<Picture>("picture", kHelpPicture.Moved(art::kMargin, 132), [this](Canvas& canvas, const Rect& box) {
    canvas.FillRect(box, Brush::Vertical(box, art::kFeltCenter.Mixed(art::kFeltEdge, 0.35), art::kFeltEdge),
                    art::kPanelCorner);
    // Moves the origin to the corner of the box, since a page draws as if its picture began at 0,
    // 0.
    const CanvasScope scope(canvas, Transform::At({box.x, box.y}));
    page().picture(canvas);
  });
  text_ = &Add<Text>("text", Rect{48, 724, 654, 320}, art::kBody.Left().Wrapped().AtTop());

  hint_ = &Add<Text>("hint", Rect{175, 1046, 400, 30}, art::kNote, "Swipe left for more");
  pager_ = &Add<Pager>(1104, 10);

  const TextStyle small_print = art::kNote.Sized(20).Left();
  Add<Text>("version", Rect{48, 1162, 84, 28}, small_print, "Version");
  Add<Text>("TextcVersion", Rect{128, 1162, 200, 28}, small_print, fg.cVersion);
  Add<Text>("OS", Rect{48, 1190, 380, 28}, small_print, fg.device().runtime.VersionText());
  // Without an address there is nothing to open, so the button stays hidden.
  Add<Button>("MAKER_PAGE", Rect{448, 1146, 270, 80}, "THE MAKER", Button::Look::kQuiet)
      .SetVisible(!fg.device().settings.maker_page.empty());
}

}  // namespace talvocar
