/*
 * Turns a written range into a grid of played classes, and a count of classes into a percentage.
 * The text is put in upper case, cut at blanks, and each token marks its hands on the same grid,
 * so overlapping tokens do no harm. Tokens are sorted by their first two characters: an open high
 * card, a pair or two different ranks.
 */
#include "pushfold/range.h"

#include <algorithm>
#include <cctype>

#include "pushfold/two_digits.h"

namespace talvocar::pushfold {
namespace {

/// Marks `high` with each kicker from `weakest` up to `strongest`.
void MarkKickers(Range& range, Rank high, Rank weakest, Rank strongest, bool suited) {
  for (int line = LineOf(strongest); line <= LineOf(weakest); ++line) range[{high, RankAt(line), suited}] = true;
}

void MarkPairsFrom(Range& range, Rank lowest) {
  for (int line = 0; line <= LineOf(lowest); ++line) range[HandClass::At(line, line)] = true;
}

void MarkHighCardsFrom(Range& range, Rank lowest) {
  for (const HandClass hand : kHandClasses) {
    if (hand.high() >= lowest) range[hand] = true;
  }
}

/// A token such as "A5S-A3S": both ends bear the same high card and the same suit letter.
void MarkSpan(Range& range, std::string_view token, Rank high, Rank top) {
  const char suit = token[2];
  // Indices up to 6 are read, so the caller must first make sure that the token has seven
  // characters.
  const std::optional<Rank> bottom = GetIDXCard(token[5]);
  if (token[4] != token[0] || token[6] != suit || (suit != 'S' && suit != 'O')) return;
  if (bottom && *bottom <= Rank::kNine) MarkKickers(range, high, *bottom, top, suit == 'S');
}

/// A token that starts with two different ranks.
void MarkUnpaired(Range& range, std::string_view token, Rank high, Rank kicker) {
  const std::string_view ending = token.substr(2);
  // The best kicker is one rank below the high card. That line exists, because the high card beats
  // some kicker and so is not a two.
  const Rank best_kicker = RankAt(LineOf(high) + 1);
  if (ending.empty() || ending == "O" || ending == "S") range[{high, kicker, ending == "S"}] = true;
  // A bare "+" passes this test and the next, which marks both the suited and the offsuit hands.
  if (ending == "S+" || ending == "+") MarkKickers(range, high, kicker, best_kicker, true);
  if (ending == "O+" || ending == "+") MarkKickers(range, high, kicker, best_kicker, false);
  if (token.size() == 7 && token[3] == '-') MarkSpan(range, token, high, kicker);
}

void MarkToken(Range& range, std::string_view token) {
  const std::optional<Rank> high = GetIDXCard(token[0]);
  // Reading the first character before this size check relies on TokensOf never yielding an empty
  // token.
  if (!high || token.size() < 2) return;
  // This must precede the kicker's parsing, as "X" stands in the place of a rank.
  if (token.substr(1) == "X+") return MarkHighCardsFrom(range, *high);
  const std::optional<Rank> kicker = GetIDXCard(token[1]);
  if (!kicker || *kicker > *high) return;
  if (*kicker < *high) return MarkUnpaired(range, token, *high, *kicker);
  if (token.size() == 2 || token.substr(2) == "+") MarkPairsFrom(range, *high);
}

}  // namespace

Range MakeTable(std::string_view text) {
  std::string upper(text);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& letter : upper) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  Range range;
  // The tokens are views into `upper`, which therefore has to outlive the loop.
  for (const std::string_view token : TokensOf(upper)) MarkToken(range, token);
  return range;
}

std::vector<std::string_view> TokensOf(std::string_view text) {
  std::vector<std::string_view> tokens;
  for (std::size_t start = 0; start < text.size();) {
    // With no blank left, find returns npos and the minimum cuts it to the end of the text. A run
    // of blanks gives end == start, which is skipped.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    if (end > start) tokens.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return tokens;
}

int ClassCount(const Range& range) { return static_cast<int>(std::count(range.begin(), range.end(), true)); }

std::string ShareText(int classes) {
  // Only none and all of the classes give a whole number; every other share has digits to spare.
  const int hundredths = classes * 10000 / kHandClassCount;
  const std::string whole = std::to_string(hundredths / 100);
  if (classes % kHandClassCount == 0) return whole + "%";
  // One class gives 59 hundredths, "0.59%"; 63 give 3727, and "37.27" is cut to "37.2%". The
  // padding keeps 5 hundredths from reading as 50.
  return (whole + "." + TwoDigits(hundredths % 100)).substr(0, 4) + "%";
}

}  // namespace talvocar::pushfold
