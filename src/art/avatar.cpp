/*
 * Draws a numbered avatar as a layered vector portrait. The number yields a set of traits, which
 * pick colours from the tables and decide which shapes are painted. `Portrait` works in a fixed
 * square of 100 and paints from back to front, so the order of its steps decides what covers what.
 * The entry point scales that square to the wanted place and files the drawing under the avatar's
 * number.
 */
#include "art/avatar.h"

#include <array>
#include <string>

#include "art/palette.h"

namespace talvocar::art {
namespace {

// Two neighbouring shades for each complexion, so the order matters: complexion 1 with shade 1
// takes entry 2 * 1 + 1 = 3.
constexpr std::array<std::uint32_t, 6> kSkins = {0xFBDCC4, 0xF2C6A3, 0xDDA675, 0xC88D5C, 0x96613D, 0x7A4B2E};
constexpr std::array<std::uint32_t, 5> kHairs = {0x1E1A1B, 0x65401F, 0xD3D6DA, 0xC24E22, 0xEDC75C};
constexpr std::array<std::uint32_t, kClothColors> kCloths = {0x9E2432, 0x22304A, 0x1F5A45, 0xEFEAE0,
                                                             0x2B2B30, 0x56307E, 0x1B5FA8};
constexpr std::array<std::uint32_t, kGroundColors> kGrounds = {0x8A6BBE, 0xD8A94A, 0x4F8FC4, 0x43AB98,
                                                               0xDE8468, 0x8FA3B0, 0x8DB765};
constexpr Color kInk = Color::Rgb(0x1B1617);
constexpr Color kLips = Color::Rgb(0xB5323F);

/// Paints one portrait in a square of 100, from the back to the front. Every shape stays inside the round ground.
class Portrait {
 public:
  // Keeps references to the canvas and the traits, so both must outlive the portrait. `face_` is
  // initialised from `traits_` and must stay declared after it, as must the colours that read
  // `face_`.
  Portrait(Canvas& canvas, const AvatarTraits& traits)
      : canvas_(canvas),
        traits_(traits),
        face_(traits.features),
        skin_(Color::Rgb(kSkins[2 * static_cast<int>(face_.complexion) + traits.skin_shade])),
        hair_(Color::Rgb(kHairs[static_cast<int>(face_.hair_color)])),
        cloth_(Color::Rgb(kCloths[traits.cloth_color])) {}

  void Paint() {
    const Color ground = Color::Rgb(kGrounds[traits_.ground_color]);
    canvas_.FillCircle({50, 50}, 50, Brush::Vertical({0, 0, 100, 100}, ground.Mixed(kWhite, 0.12), ground));
    HairBehind();
    // The body comes before the head, so that the face covers the top of the neck, and after the
    // back hair, which falls behind the shoulders.
    Body();
    Head();
    FacialHair();
    // Follows the facial hair, because a full beard first clears a patch of skin on which the
    // mouth is then drawn.
    Mouth();
    Eyes();
    // Follows the eyes and the body, so that fringes lie over the forehead and braids over the
    // clothes. Hats come later still and cover the crown.
    HairInFront();
    Eyewear();
    Headwear();
    if (face_.earrings) Earrings();
  }

 private:
  void Fill(std::string_view outline, Color color) { canvas_.FillPath(Path(outline), color); }
  void Line(std::string_view outline, Color color, double width) { canvas_.StrokePath(Path(outline), color, width); }

  // These three draw a shape of the left half and its mirror image.
  void FillPair(std::string_view outline, Color color) {
    Fill(outline, color);
    // Mirroring at 50 maps x to 100 - x, so an outline needs to describe only the left side.
    canvas_.FillPath(Path(outline).MirroredAt(50), color);
  }
  void LinePair(std::string_view outline, Color color, double width) {
    Line(outline, color, width);
    canvas_.StrokePath(Path(outline).MirroredAt(50), color, width);
  }
  void DotPair(Point left, double radius, Color color) {
    canvas_.FillCircle(left, radius, color);
    canvas_.FillCircle({100 - left.x, left.y}, radius, color);
  }

  void HairBehind() {
    const Color shaded = hair_.Mixed(kBlack, 0.14);
    if (face_.hair == Hair::kLong)
      Fill("M 25 44 C 24 12 76 12 75 44 C 76 60 81 72 78 86 L 22 86 C 19 72 24 60 25 44 Z", shaded);
    if (face_.hair == Hair::kBob)
      Fill("M 23 46 C 21 10 79 10 77 46 C 79 58 79 70 68 72 L 32 72 C 21 70 21 58 23 46 Z", shaded);
    if (face_.hair == Hair::kBun) canvas_.FillCircle({50, 14}, 10, shaded);
    // Only women get curls behind the head; for men the curls of `HairInFront` are all there is.
    if (face_.hair == Hair::kCurly && face_.woman) {
      for (const Point curl : {Point{42, 20}, {30, 26}, {24, 38}, {23, 51}, {28, 63}}) DotPair(curl, 11, shaded);
    }
  }

  void Body() {
    const Color fold = cloth_.Mixed(kBlack, 0.25);
    // The lower edge follows the round ground: the corner (18, 88.4) lies 32 and 38.4 from the
    // centre, a distance of just under 50, and the curve's middle reaches y = 100.
    Fill("M 18 88.4 C 22 81 32 78 41 76 L 59 76 C 68 78 78 81 82 88.4 C 63.5 103.9 36.5 103.9 18 88.4 Z", cloth_);
    if (traits_.clothes == Clothes::kHoodie) Fill("M 30 79 C 30 68 70 68 70 79 C 66 92 34 92 30 79 Z", fold);
    if (traits_.clothes == Clothes::kSuit) Fill("M 39 76 L 61 76 L 50 99 Z", kWhite);
    // Painted over the hood and the white shirt front, so that both seem to go round the neck.
    // Collar, lapels and tie follow, because they lie in front of it.
    Fill("M 42 64 L 58 64 L 58.5 77 C 55 85 45 85 41.5 77 Z", skin_.Mixed(kBlack, 0.14));
    if (traits_.clothes == Clothes::kHoodie) LinePair("M 44 88 L 43.5 95", cloth_.Mixed(kMuted, 0.7), 1.4);
    if (traits_.clothes == Clothes::kShirt) Line("M 40.5 77 C 44 87 56 87 59.5 77", fold, 2.2);
    if (traits_.clothes == Clothes::kSuit) FillPair("M 40 75.5 L 50 99 L 39 90 L 40 86 L 34.5 78 Z", fold);
    if (traits_.clothes == Clothes::kSuit && !face_.woman)
      Fill("M 47.5 83 L 52.5 83 L 51.6 86 L 53 92 L 50 99 L 47 92 L 48.4 86 Z", kHearts);
  }

  void Head() {
    // The ears reach from x = 23.9 to 33.1 and the face starts at about 29, so the face, painted
    // next, hides their inner halves.
    DotPair({28.5, 50}, 4.6, skin_.Mixed(kBlack, 0.06));
    Fill(face_.woman ? "M 29 44 C 29 15 71 15 71 44 C 71 62 61 73.5 50 73.5 C 39 73.5 29 62 29 44 Z"
                     : "M 29 43 C 29 14 71 14 71 43 C 71 64 64 75 50 75 C 36 75 29 64 29 43 Z",
         skin_);
    if (face_.woman) DotPair({37, 57}, 4, kLips.WithAlpha(0.16));
    Line("M 47.3 55.6 Q 50 58 52.7 55.6", skin_.Mixed(kBlack, 0.3), 1.4);
  }

  void FacialHair() {
    if (face_.beard == Beard::kNone) return;
    if (face_.beard == Beard::kFull) {
      Fill("M 29 48 C 31 55 35 60 42 60 L 58 60 C 65 60 69 55 71 48 C 73 70 63 81 50 81 C 37 81 27 70 29 48 Z", hair_);
      // The bare patch spans x from 41.5 to 58.5, wide enough for the mouth, whose widest form
      // runs from 43.5 to 56.5.
      canvas_.FillEllipse(Rect::Around({50, 65}, 17, 9), skin_);
    }
    if (face_.beard == Beard::kGoatee)
      Fill("M 42 68.5 Q 50 72 58 68.5 C 58 77 54 80 50 80 C 46 80 42 77 42 68.5 Z", hair_);
    // The moustache goes with either beard. Its half reaches x = 50.2, so it overlaps its mirror
    // image by 0.4 and no seam shows in the middle.
    FillPair("M 50.2 58.8 C 45 57 40 59 37.5 64.5 C 42 63 47 63.5 50.2 61.6 Z", hair_);
  }

  void Mouth() {
    const Color lips = face_.woman ? kLips : skin_.Mixed(Color::Rgb(0x4A1214), 0.7);
    if (!traits_.grins) return Line("M 44.3 64 Q 50 68.3 55.7 64", lips, face_.woman ? 2.4 : 1.7);
    constexpr std::string_view kGrin = "M 43.5 63.2 Q 50 64.6 56.5 63.2 C 55 69.6 45 69.6 43.5 63.2 Z";
    Fill(kGrin, kWhite);
    // The same outline is stroked after the fill, so that the lips cover the edge of the teeth.
    Line(kGrin, lips, face_.woman ? 1.6 : 1.1);
  }

  void Eyes() {
    // The brows take the hair colour, darkened so that they stand out even under light hair.
    LinePair("M 36.5 42 Q 40.5 39.6 45 41.3", hair_.Mixed(kBlack, 0.3), face_.woman ? 1.4 : 2.2);
    FillPair("M 36.8 48 C 38 44 44 44 45.2 48 C 44 51.4 38 51.4 36.8 48 Z", kWhite);
    DotPair({41.2, 47.8}, 2.3, kInk);
    if (face_.woman) LinePair("M 35.4 46.4 L 37 47.4 C 38.6 44 43.6 44 45.2 47.4", kInk, 1);
  }

  void HairInFront() {
    switch (face_.hair) {
      case Hair::kBald:
        // A bald head still keeps a patch of hair at each temple.
        return FillPair("M 29.5 49 C 26 43 27 35 32 30 C 33.5 36 33 43 31.5 49 Z", hair_);
      case Hair::kShort:
        return Fill("M 28.5 48 C 20 9 80 9 71.5 48 L 69 47 Q 69 37 65 32 Q 50 35 35 32 Q 31 37 31 47 Z", hair_);
      case Hair::kQuiff:
        return Fill(
            "M 28.5 48 C 24 34 26 24 33 21 C 38 9 60 13 70 9 C 73 14 72 19 70 23 C 75 29 74 39 71.5 48 L 69 47 "
            "Q 69 36 65 30 Q 50 36 36 31 Q 31 37 31 47 Z",
            hair_);
      case Hair::kCurly:
        for (const Point curl : {Point{45, 24}, {36, 26.5}, {30.5, 33}}) DotPair(curl, 7.6, hair_);
        return DotPair({29, 41}, 4.2, hair_);
      case Hair::kLong:
        return Fill("M 27 54 C 17 6 83 6 73 54 C 70 44 65 36 58 29 C 50 37 36 37 31 43 Z", hair_);
      case Hair::kBob:
        return Fill("M 26 56 C 16 6 84 6 74 56 C 70 50 69 43 68 37 Q 50 34 32 37 C 31 43 30 50 26 56 Z", hair_);
      case Hair::kBraids:
        // The knots are 9.6 wide and at most about 7 apart, so they overlap into one braid. The
        // strip painted next joins them to the hair above.
        for (const Point knot : {Point{27, 64}, {27, 71}, {28, 78}, {29.5, 84}}) DotPair(knot, 4.8, hair_);
        FillPair("M 26 44 L 30 46 L 30 62 L 24 62 Z", hair_);
        // Braids share the parted front of the bun, so this case must stay directly above it.
        [[fallthrough]];
      case Hair::kBun:
        return Fill("M 28 48 C 19 8 81 8 72 48 C 68 38 58 35 50 27 C 42 35 32 38 28 48 Z", hair_);
    }
  }

  void Eyewear() {
    if (face_.glasses == Glasses::kNone) return;
    // Holds one arm and half of the bridge; the halves meet at x = 50 once mirrored.
    LinePair("M 29.5 45.5 L 33.6 46.5 M 48 46.8 Q 49 46 50 46", kInk, 1.6);
    if (face_.glasses == Glasses::kDark) {
      FillPair("M 33 43.6 L 48.4 44 C 49 58 32 58 33 43.6 Z", kInk);
      // Drawn singly, not as a pair: the second glint is the first moved by 18.5, so both slant
      // the same way, as light from one side would. A mirrored pair would slant apart.
      return Line("M 36.5 49.5 L 39.5 46.4 M 55 49.5 L 58 46.4", kWhite.WithAlpha(0.45), 1.1);
    }
    DotPair({40.8, 48}, 7, kWhite.WithAlpha(0.22));
    for (const double x : {40.8, 59.2}) canvas_.StrokeEllipse(Rect::Around({x, 48}, 15.6), kInk, 1.7);
  }

  void Headwear() {
    // With seven cloth colours, adding 6 steps back by one: colour 3 gives 2, and 0 wraps round to
    // 6. The hat therefore never has the colour of the clothes.
    const Color wool = Color::Rgb(kCloths[(traits_.cloth_color + 6) % kClothColors]);
    const Color shaded = wool.Mixed(kBlack, 0.26);
    if (face_.hat == Hat::kCap) {
      Fill("M 26 36 C 23 6 77 6 74 36 Z", wool);
      Fill("M 24 39.5 C 26 27 74 27 76 39.5 C 62 35.5 38 35.5 24 39.5 Z", shaded);
      Fill("M 50 17.5 L 53.6 22.5 L 50 27.5 L 46.4 22.5 Z", kAccent);
    } else if (face_.hat == Hat::kBrimmed) {
      constexpr Color kFelt = Color::Rgb(0x5B3F28);
      Fill("M 28 32 C 28 18 32 9 39 9.5 Q 50 13.5 61 9.5 C 68 9 72 18 72 32 Z", kFelt);
      Fill("M 28.6 24 Q 50 28 71.4 24 L 72 32 L 28 32 Z", kInk);
      Fill("M 13 27 Q 50 35 87 27 C 84 41 16 41 13 27 Z", kFelt.Mixed(kWhite, 0.08));
    } else if (face_.hat == Hat::kWoolly) {
      // The pompom comes first, so that the cap hides its lower part; the band comes last, over
      // the cap's edge.
      canvas_.FillCircle({50, 9.5}, 5.5, shaded);
      Fill("M 26 33 C 25 4 75 4 74 33 Z", wool);
      canvas_.FillRect({24.5, 27.5, 51, 10}, shaded, 4);
    }
  }

  void Earrings() {
    // The rings have a radius of 4.75, so their tops at y = 54.25 just meet the bottom of the ears
    // at 54.6.
    for (const double x : {28.0, 72.0}) canvas_.StrokeEllipse(Rect::Around({x, 59}, 9.5), kAccent, 2.2);
  }

  Canvas& canvas_;
  const AvatarTraits& traits_;
  const Features& face_;
  Color skin_;
  Color hair_;
  Color cloth_;
};

}  // namespace

void DrawAvatar(Canvas& canvas, int number, const Rect& place) {
  // The scale comes from the width alone: a place 40 wide gives 0.4. The height only moves the
  // centre.
  const CanvasScope scope(canvas, Transform::At(place.center(), place.w / 100));
  canvas.DrawKept("avatar " + std::to_string(number), Rect::Around({}, 100), [number](Canvas& kept) {
    // The kept drawing is centred on the origin, whereas `Portrait` counts from a corner; the
    // shift by -50 brings its (50, 50) to the origin.
    const CanvasScope from_corner(kept, Transform::At({-50, -50}));
    // Built and used in one expression, so that traits returned as a temporary live until `Paint`
    // is done.
    Portrait(kept, TraitsOf(number)).Paint();
  });
}

}  // namespace talvocar::art
