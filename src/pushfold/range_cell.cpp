/*
 * Draws one cell of the range chart, whose look follows from its frame: fold, blank, blink or
 * push. SetVal stores the lasting frame and the blink only changes the one on show, so the verdict
 * can be read at any moment. The plate is painted from the frame, and the letters are recoloured
 * when it changes.
 */
#include "pushfold/range_cell.h"

#include "art/type.h"
#include "pushfold/two_digits.h"
#include "stage/stage.h"

namespace talvocar::pushfold {
namespace {

constexpr Seconds kBlinkTick = 0.2s;
// The pitch exceeds the plate by 2 each way, which leaves the gaps; 13 cells take 715 x 585.
constexpr Point kPitch{55, 45};
constexpr Rect kPlate{0, 0, 53, 43};
constexpr double kCorner = 7;

constexpr TextStyle kLetter = art::kLabel.Sized(23).In(Face::kBold);
constexpr Color kRedOnLight = Color::Rgb(0x8F0D14);
constexpr Color kRedOnDark = Color::Rgb(0xE8938D);

}  // namespace

O_ARRAY_DISPLAY_CASE::O_ARRAY_DISPLAY_CASE(HandClass hand, Point origin)
    : Node("Case_" + TwoDigits(hand.row()) + "_" + TwoDigits(hand.column()),
           kPlate.Moved(origin.x + kPitch.x * hand.column(), origin.y + kPitch.y * hand.row()), kByTopLeft),
      hand_(hand),
      t_CASE_1(Add<Text>("t_CASE_1", Rect{2, 0, 24, kPlate.h}, kLetter.Right(), std::string{LetterOf(hand.high())})),
      t_CASE_2(Add<Text>(hand.row() > hand.column() ? "t_CASE_2_r" : "t_CASE_2_b", Rect{27, 0, 24, kPlate.h},
                         kLetter.Left(), std::string{LetterOf(hand.low())})) {
  // This has to wait for the body, when both letters exist to be coloured.
  SetFrame(kBlank);
}

void O_ARRAY_DISPLAY_CASE::SetVal(bool played) {
  oCurFrame = played ? kPush : kFold;
  SetFrame(oCurFrame);
}

void O_ARRAY_DISPLAY_CASE::Highlight() {
  // Tying the timer to the cell's lifetime matters because the callback holds `this`.
  stage().scheduler().Every(lifetime(), kBlinkTick, [this] {
    // The flag starts false, so the first tick still shows the lasting frame and the second, 0.4 s
    // in, the accent. SetVal may change oCurFrame meanwhile; the blink picks it up.
    SetFrame(oIsHighlight ? kBlink : oCurFrame);
    oIsHighlight = !oIsHighlight;
  });
}

void O_ARRAY_DISPLAY_CASE::Paint(Canvas& canvas) const {
  const Color fill = frame() == kPush ? art::kGood : frame() == kBlink ? art::kAccent : art::kRaised;
  // The key names all that the plate depends on, the frame and the rim: a pushed pair is "rc4p".
  // Anything new that alters the drawing must enter the key.
  const std::string key{'r', 'c', static_cast<char>('0' + frame()), hand_.pair() ? 'p' : '-'};
  canvas.DrawKept(key, kPlate, [&](Canvas& plate) { DrawRangePlate(plate, kPlate, fill, hand_.pair()); });
}

void O_ARRAY_DISPLAY_CASE::OnFrameChanged() {
  const bool light = frame() == kPush || frame() == kBlink;
  const Color ink = light ? art::kGround : art::kMuted;
  const Color red = light ? kRedOnLight : kRedOnDark;
  t_CASE_1.SetColor(ink);
  t_CASE_2.SetColor(hand_.suited() || hand_.pair() ? ink : red);
}

void DrawRangePlate(Canvas& canvas, const Rect& place, Color fill, bool pair) {
  canvas.FillRect(place, fill, kCorner);
  if (pair) canvas.StrokeRect(place, art::kWhite.WithAlpha(0.6), 2, kCorner);
}

}  // namespace talvocar::pushfold
