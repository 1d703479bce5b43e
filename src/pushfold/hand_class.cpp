/*
 * Converts between hands, ranks and their names; FromName relies on NameOf to decide what counts
 * as a proper name.
 */
#include "pushfold/hand_class.h"

namespace talvocar::pushfold {

std::optional<Rank> GetIDXCard(char letter) {
  for (int line = 0; line < kRankCount; ++line) {
    if (LetterOf(RankAt(line)) == letter) return RankAt(line);
  }
  return std::nullopt;
}

std::optional<HandClass> HandClass::FromName(std::string_view name) {
  if (name.size() < 2) return std::nullopt;
  const std::optional<Rank> high = GetIDXCard(name[0]);
  const std::optional<Rank> low = GetIDXCard(name[1]);
  if (!high || !low) return std::nullopt;
  const HandClass hand(*high, *low, name.ends_with('s'));
  // Writing the hand again refuses other spellings: KAs would come back as AKs, AK as AKo and AAs
  // as AA.
  return NameOf(hand) == name ? std::optional(hand) : std::nullopt;
}

std::string NameOf(HandClass hand) {
  std::string name{LetterOf(hand.high()), LetterOf(hand.low())};
  if (!hand.pair()) name += hand.suited() ? 's' : 'o';
  return name;
}

}  // namespace talvocar::pushfold
