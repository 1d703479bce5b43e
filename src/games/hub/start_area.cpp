/*
 * Runs the foot of the hub, where five overlapping parts share one place. Every Show method goes
 * through ShowOnly, which sets the visibility of all parts anew, so no caller has to undo the
 * state before.
 */
#include "games/hub/start_area.h"

#include "art/type.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar {
namespace {

constexpr Point kCenter{kStage.w / 2, 1151};
constexpr Rect kReason = Rect::Around(kCenter, art::kContentWidth, 122);
constexpr Seconds kPulse = 0.3s;

constexpr const char* NoteOn(StartArea::Closure why) {
  switch (why) {
    case StartArea::Closure::kNoDeal:
      break;
    case StartArea::Closure::kOffline:
      // The board's refresh tries the connection again while the hub shows, and the countdown comes with it.
      return "This mode needs a connection to the server.\rWhen you are back online and the countdown shows, switch "
             "modes and back.";
    case StartArea::Closure::kOutOfDate:
      return "This mode needs the latest version of the application.\rPlease install it to play.";
  }
  return "This mode needs today's deal from the server.\rOnce the countdown runs, switch modes and back.";
}

}  // namespace

// Members are initialised in the order of their declaration, so the frame is added before the
// reason that lies on it.
StartArea::StartArea()
    : Node("start_area"),
      CADRE_TEXTEB(Add<Panel>("CADRE_TEXTEB", kReason, art::kRaised)),
      START_LOOK(Add<Text>("START_LOOK", kReason.Inset(24, 10), art::kLabel.Sized(28).Wrapped())),
      CHIP_ROLL(Add<RollingChip>("CHIP_ROLL", Rect::Around(kCenter, 88))),
      START(Add<Button>("START", Rect::Around(kCenter, 480, 108), "START")),
      closed_note_(Add<Text>("closed_note", kReason.Inset(24, 10), art::kLabel.Colored(art::kMuted).Wrapped())) {
  CHIP_ROLL.SetPlaying(true);  // it turns only while it shows
  ShowNothing();
}

void StartArea::ShowReason(std::string reason) {
  START_LOOK.SetText(std::move(reason));
  ShowOnly(&START_LOOK);
  // The reason is the one state with two visible parts. The frame must come after ShowOnly, which
  // has just hidden it.
  CADRE_TEXTEB.SetVisible(true);
}

void StartArea::ShowClosed(Closure why) {
  closed_note_.SetText(NoteOn(why));
  ShowOnly(&closed_note_);
}

void StartArea::AnimeStart() {
  START.Tween({.scale = 1.04}, {.duration = kPulse, .ease = Ease::kExpoInOut, .repeats = 1});
}

// Compares addresses, so the part must be a direct child. A null pointer matches no child and
// hides them all.
void StartArea::ShowOnly(const Node* part) {
  for (const auto& child : children()) child->SetVisible(child.get() == part);
}

}  // namespace talvocar
