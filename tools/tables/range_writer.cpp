/*
 * Turns per-class advantages into a range of a given size, and a range into a compact string.
 * PickRange keeps the pairs unbroken, which WriteRange needs because it writes them as a single
 * "+" token. Both count ranks as lines, with the ace at 0.
 */
#include "tables/range_writer.h"

#include <algorithm>
#include <limits>

namespace talvocar::tables {
namespace {

using pushfold::LineOf;
using pushfold::Range;
using pushfold::RankAt;

void Append(std::string& text, const std::string& token) { text += (text.empty() ? "" : " ") + token; }

/// How many high cards, from the ace down, are played with every kicker and as a pair.
int WholeLines(const Range& range) {
  int lines = kRankCount;
  for (const HandClass hand : kHandClasses) {
    // One folded class rules out its high card and all lower ones: if only 72o is missing, the
    // result is 7, down to the eight.
    if (!range[hand]) lines = std::min(lines, LineOf(hand.high()));
  }
  return lines;
}

void AppendKickers(std::string& text, const Range& range, int high, bool suited) {
  const auto with = [&](int kicker) { return HandClass(RankAt(high), RankAt(kicker), suited); };
  for (int top = high + 1; top < kRankCount; ++top) {
    if (!range[with(top)]) continue;
    int bottom = top;
    while (bottom + 1 < kRankCount && range[with(bottom + 1)]) ++bottom;
    // A "+" run must start right below the high card; other runs get a dash only if they reach the
    // nine or lower. So AJs to A9s gives "AJs-A9s", but AJs and ATs stay separate.
    if (bottom > top && top == high + 1) {
      Append(text, NameOf(with(bottom)) + "+");
    } else if (bottom > top && RankAt(bottom) <= Rank::kNine) {
      Append(text, NameOf(with(top)) + "-" + NameOf(with(bottom)));
    } else {
      bottom = top;
      Append(text, NameOf(with(top)));
    }
    top = bottom;
  }
}

}  // namespace

Range PickRange(PerClass advantage, int size) {
  const auto of = [&advantage](HandClass hand) -> float& { return advantage[hand.index()]; };
  // A pair is worth no more than the one above it, which the stable sort then keeps first.
  for (int line = 1; line < kRankCount; ++line) {
    // Going down from the aces carries the minimum along: 5, 7, 6 becomes 5, 5, 5.
    of(HandClass::At(line, line)) = std::min(of(HandClass::At(line, line)), of(HandClass::At(line - 1, line - 1)));
  }
  // These two now tie, so their order in `kHandClasses` decides which folds first.
  of({Rank::kFour, Rank::kTwo, false}) = std::numeric_limits<float>::lowest();
  of({Rank::kThree, Rank::kTwo, false}) = std::numeric_limits<float>::lowest();

  auto ranking = kHandClasses;
  std::stable_sort(ranking.begin(), ranking.end(), [&of](HandClass a, HandClass b) { return of(a) > of(b); });
  Range range;
  // `size` must not exceed the number of classes.
  for (int place = 0; place < size; ++place) range[ranking[place]] = true;
  return range;
}

std::string WriteRange(const Range& range) {
  const int whole_lines = WholeLines(range);
  if (whole_lines == kRankCount) return "2x+";

  std::string text;
  int pairs = 0;
  while (pairs < kRankCount && range[HandClass::At(pairs, pairs)]) ++pairs;
  if (pairs > 0) Append(text, NameOf(HandClass::At(pairs - 1, pairs - 1)) + "+");
  if (whole_lines > 0) Append(text, {LetterOf(RankAt(whole_lines - 1)), 'x', '+'});
  // Higher lines are already covered by the "x+" token.
  for (int high = whole_lines; high < kRankCount; ++high) {
    AppendKickers(text, range, high, true);
    AppendKickers(text, range, high, false);
  }
  return text;
}

}  // namespace talvocar::tables
