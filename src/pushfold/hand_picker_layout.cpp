/*
 * Lays out the two steps of choosing a hand: thirteen named card faces, then a choice between
 * suited and offsuit. The constructors place every node once and keep pointers to the faces and
 * labels. The first screen creates the second as its child and passes it a callback, so a hand
 * settled there closes the first screen too.
 */
#include "art/type.h"
#include "pushfold/hand_picker.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"

namespace talvocar::pushfold {
namespace {

constexpr TextStyle kQuestion = art::kHeading.Sized(44);
constexpr std::array<const char*, kRankCount> kRankNames{"Ace",   "King", "Queen", "Jack", "Ten",   "Nine", "Eight",
                                                         "Seven", "Six",  "Five",  "Four", "Three", "Two"};

/// The court cards and the ace on top, then three rows of three.
Point FacePlace(int line) {
  const int row = line < 4 ? 0 : (line - 1) / 3;
  // Counted in card steps from the middle of the stage. The four top cards sit at -1.5 to 1.5, and
  // the others at -1, 0 and 1.
  const double from_middle = line < 4 ? line - 1.5 : (line - 1) % 3 - 1;
  return {kStage.w / 2 + 176 * from_middle, 272.0 + 286 * row};
}

HandFaces AddChoice(Node& chooser, const std::string& name, double top, const char* title, const char* meaning) {
  chooser.Add<Text>("choice", Rect{75, top, 600, 48}, art::kTitle.Colored(art::kAccent), title);
  chooser.Add<Text>("meaning", Rect{75, top + 52, 600, 34}, art::kNote.Sized(28), meaning);
  return {&chooser.Add<CardView>(name + "_1", Point{245, top + 284}, 2.2),
          &chooser.Add<CardView>(name + "_2", Point{505, top + 284}, 2.2)};
}

}  // namespace

O_CARD_PICKER_SUITED::O_CARD_PICKER_SUITED(O_APP& app, HandReceiver on_pick)
    : Screen(app, "iO_BT_SUITED"), on_pick_(std::move(on_pick)) {
  Add<O_BG>();
  Add<Text>("Titre", kTitlePlace, kQuestion, "Select suited or not");
  suited_ = AddChoice(*this, "CARD_SUITED", 196, "SUITED", "Both cards of one suit");
  offsuit_ = AddChoice(*this, "CARD_OFSUITED", 756, "OFFSUIT", "Two different suits");
}

O_CARD_PICKER::O_CARD_PICKER(O_APP& app, HandReceiver on_pick)
    : Screen(app, "iO_CARD_PICKER"), on_pick_(std::move(on_pick)) {
  Add<O_BG>();
  Titre = &Add<Text>("Titre", kTitlePlace, kQuestion);
  for (int line = 0; line < kRankCount; ++line) {
    // The node names carry the rank's value, while the arrays go by line.
    const std::string rank = std::to_string(ValueOf(RankAt(line)));
    faces_[line] = &Add<CardView>("CARD_" + rank, FacePlace(line), 1.38);
    labels_[line] = &Add<Text>("TEXT_CARD" + rank, Rect::Around(FacePlace(line) + Point{0, 136}, 154, 36), art::kNote,
                               kRankNames[line]);
  }
  iO_BT_SUITED = &Add<O_CARD_PICKER_SUITED>(app, [this](HandClass hand) { Close(hand); });
}

}  // namespace talvocar::pushfold
