/*
 * These bars turn a tally, or a level's points, into a fill width, a colour band and a text. The
 * trainer's percent bar remembers the last whole percent, so that a slide can start there. A
 * statistics cell slides from the width that its fill has at the moment, which Init sets back to
 * 0. A cell without hands is dimmed and gets no new rate.
 */
#include "pushfold/trainer/rate_bars.h"

#include <cmath>

#include "art/type.h"
#include "pushfold/trainer/statistics.h"

namespace talvocar::pushfold {
namespace {

constexpr Seconds kStatSlide = 0.5s;
constexpr Color kTooFewHands = Color::Rgb(0xFF0000);
constexpr Color kEnoughHands = Color::Rgb(0x00FF00);

// The box ends level with the bar's right end, and its lower edge lies 8 above the bar. For a bar
// at 214, 208 that is 476 wide, text of size 38 gets a box at 545.6, 150.6.
Rect AboveRightEnd(const Rect& bar, double text_size) {
  const double width = text_size * 3.8;
  return {bar.right() - width, bar.y - text_size * 1.3 - 8, width, text_size * 1.3};
}

}  // namespace

std::string HandsText(Tally tally) { return "Hands " + std::to_string(tally.played); }

O_TRAIN_BARRE_POURCENT::O_TRAIN_BARRE_POURCENT(std::string name, const Rect& place, double text_size)
    : PercentBar(std::move(name), place, AboveRightEnd(place, text_size), art::kHeading.Sized(text_size).Right()) {
  SetVal({});
}

void O_TRAIN_BARRE_POURCENT::SetVal(Tally tally, Seconds slide) {
  const int from = Pourcent;
  // The cast drops the fraction: 2 won of 3 gives 66. Band, text and width all use this whole
  // number.
  Pourcent = static_cast<int>(CalculPourcent(tally));
  Show(true);
  SetBand(BandOf(Pourcent));
  PourcentTxt.SetText(std::to_string(Pourcent) + " %");
  // A slide still under way would otherwise go on changing the width set below.
  goCurTween.Kill();
  if (slide == 0s) return fill().SetWidth(WidthOf(Pourcent));
  fill().SetWidth(from * Pas());
  goCurTween = fill().Tween({.width = WidthOf(Pourcent)}, {.duration = slide});
}

void O_TRAIN_BARRE_POURCENT::Show(bool shown) {
  ShowValue(shown);
  Change(shows_well_, shown);
}

void O_TRAIN_BARRE_POURCENT::Paint(Canvas& canvas) const {
  if (shows_well_) PercentBar::Paint(canvas);
}

O_TRAIN_BARRE_10ALAS::O_TRAIN_BARRE_10ALAS(const Rect& place)
    : PercentBar("iO_BARRE_10ALAS", place, AboveRightEnd(place, 28), art::kLabel.Right()) {}

void O_TRAIN_BARRE_10ALAS::SetVal(int points) {
  SetBand(points >= 80 ? Band::kHigh : points >= 50 ? Band::kMiddle : Band::kLow);
  fill().SetWidth(WidthOf(points));
  PourcentTxt.SetText(std::to_string(points) + "/" + std::to_string(kLevelPoints));
}

O_TRAIN_STAT_BARRE::O_TRAIN_STAT_BARRE(std::string name, const Rect& place)
    : PercentBar(std::move(name), place, {place.x, place.y - 42, place.w, 36}, art::kHeading.Sized(28)),
      NbMainsTxt(Add<Text>("NbMainsTxt", Rect{box().x, box().bottom() + 5, place.w, 30}, art::kHeading.Sized(23))) {}

void O_TRAIN_STAT_BARRE::Init() {
  fill().KillTweens();
  fill().SetWidth(0);
}

void O_TRAIN_STAT_BARRE::SetVal(Tally tally) {
  SetDimmed(tally.played == 0);
  NbMainsTxt.SetVisible(tally.played > 0);
  if (tally.played == 0) return;

  const bool telling = tally.played >= kHandsForARate;
  NbMainsTxt.SetText(std::to_string(tally.played) + " Hands");
  NbMainsTxt.SetColor(telling ? kEnoughHands : kTooFewHands);

  const double rate = CalculPourcent(tally);
  // Below kHandsForARate the number stays hidden, but band, text and fill are still brought up to
  // date.
  ShowValue(telling);
  SetBand(BandOf(rate));
  PourcentTxt.SetText(FormatText(rate) + " %");
  // The slide starts from a whole number of Pas() steps, rounded down.
  fill().SetWidth(std::trunc(fill().width() / Pas()) * Pas());
  fill().Tween({.width = WidthOf(rate)}, {.duration = kStatSlide});
}

}  // namespace talvocar::pushfold
