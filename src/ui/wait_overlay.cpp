/*
 * Builds the overlay shown during a wait, complete once constructed.
 */
#include "ui/wait_overlay.h"

#include "art/type.h"
#include "stage/text.h"
#include "ui/widgets/background.h"
#include "ui/widgets/radio.h"

namespace talvocar {

O_WAIT_OBJ::O_WAIT_OBJ(bool check) : Node("O_WAIT_OBJ") {
  SetFrame(check ? 2 : 1);
  Add<O_BG>();
  // The nickname check goes without the title, so only the chip and the status line show over the
  // background.
  if (!check) Add<Text>("title", Rect{75, 420, 600, 90}, art::kTitle.Sized(72), "TALVOCAR");
  Add<RollingChip>("CHIP_ROLL", Rect::Around({375, 640}, 130)).SetPlaying(true);
  Add<Text>("status", Rect{75, 740, 600, 50}, art::kBody.Colored(art::kMuted),
            check ? "Checking your nickname…" : "Taking your seat…");
}

}  // namespace talvocar
