/*
 * Draws an opponent's seat and switches it between its states. The constructor adds every part
 * once, placed relative to the middle of the face; after that a state change only shows, hides or
 * recolours parts. Fading works on the alpha of the whole seat and leaves the state alone.
 */
#include "pushfold/trainer/villain_seat.h"

#include "art/type.h"
#include "pushfold/trainer/trainer_art.h"
#include "ui/widgets/picture.h"

namespace talvocar::pushfold {
namespace {

constexpr Seconds kFadeIn = 1s;
constexpr Seconds kFadeOut = 0.5s;
constexpr Rect kFace = Rect::Around({}, 108);
constexpr Rect kPlate{-68, 46, 136, 72};

/// A word on a pill.
class Mark : public Text {
 public:
  // The letters take 62% of the pill's height, so a pill 50 high gets a size of 31.
  Mark(std::string name, const Rect& place, std::string word, Color pill)
      : Text(std::move(name), place, art::kButtonText.Sized(place.h * 0.62).Colored(art::kWhite), std::move(word)),
        pill_(pill) {}

 protected:
  // The pill goes first, so that the word lies on top.
  void Paint(Canvas& canvas) const override {
    art::DrawPill(canvas, box(), pill_);
    Text::Paint(canvas);
  }

 private:
  Color pill_;
};

// All seats share this one key, which holds only while every plate has the same size and colours.
// Anything that varies by player must stay out of it or enter the key.
void DrawPlate(Canvas& canvas, const Rect& box) {
  canvas.DrawKept("seat plate", box, [&](Canvas& kept) { art::DrawPanel(kept, box, art::kGround, art::kLine, 16); });
}

}  // namespace

O_TRAIN_PLAYER::O_TRAIN_PLAYER(std::string name, Point center) : Node(std::move(name), center) {
  // The cards lie on the side of the table's middle, where the stage has room for them.
  const double side = center.x > kStage.center().x ? -1 : 1;
  // A seat at x 600 is right of the middle, 375, so its cards are centred 54 to the left of the
  // face. At exactly 375 they go to the right.
  I_AVATAR_HANDS = &Add<Picture>("I_AVATAR_HANDS", Rect::Around({side * 54, -28}, 80), DrawHiddenHand);
  iPO_AVATAR = &Add<AvatarPicture>(kFace);
  shade_ = &Add<Picture>("shade", kFace, DrawFoldedShade);
  Add<Picture>("CADRE", kPlate, DrawPlate);
  txt_name = &Add<Text>("txt_name", Rect{-63, 52, 126, 28}, art::kNote.Sized(21));
  t_BB = &Add<Text>("t_BB", Rect{-63, 78, 126, 36}, art::kHeading.Sized(28));
  txt_fold = &Add<Mark>("txt_fold", Rect::Around({0, 24}, 96, 36), "FOLD", art::kLine);
  txt_allin = &Add<Mark>("txt_allin", Rect::Around({0, -86}, 160, 50), "ALL-IN", art::kHearts);
  SetVisible(false);
}

void O_TRAIN_PLAYER::SetPlayerAvatar(int number, std::string display_name) {
  iPO_AVATAR->SetAvatar(number);
  txt_name->SetText(std::move(display_name));
}

// Sets each part that depends on the state, so any state may follow any other.
void O_TRAIN_PLAYER::SetState(VillainState state) {
  const bool folded = state == VillainState::kFolded;
  I_AVATAR_HANDS->SetVisible(!folded);
  txt_fold->SetVisible(folded);
  txt_allin->SetVisible(state == VillainState::kAllIn);
  shade_->SetVisible(folded);
  t_BB->SetColor(folded ? art::kMuted : art::kAccent);
  // The mark is 160 wide against the plate's 136, so it can reach into a neighbouring seat.
  if (state == VillainState::kAllIn) Raise();
}

void O_TRAIN_PLAYER::Affiche() {
  SetVisible(true);
  SetAlpha(0);
  Tween({.alpha = 1}, {.duration = kFadeIn});
}

void O_TRAIN_PLAYER::CacheAnim() {
  // The fade starts here whatever the alpha was. It ends at 0 without hiding the seat.
  SetAlpha(0.9);
  Tween({.alpha = 0}, {.duration = kFadeOut});
}

}  // namespace talvocar::pushfold
