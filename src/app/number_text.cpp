/*
 * Turns numbers into display text: grouped thousands, padded digits and countdowns.
 */
#include "app/number_text.h"

namespace talvocar {

std::string doubleDigitFormat(std::int64_t number) { return (number < 10 ? "0" : "") + std::to_string(number); }

std::string SeparateurMilier(int number) {
  std::string text = std::to_string(number);
  if (number < 1000) return text;
  // Works from the right: 1234567 becomes 1234,567 and then 1,234,567. Stopping at three digits
  // keeps a comma from leading.
  for (std::size_t end = text.size(); end > 3; end -= 3) text.insert(end - 3, ",");
  return text;
}

std::string convertToHHMMSS(std::int64_t seconds) {
  const std::string within_hour = doubleDigitFormat(seconds % 3600 / 60) + ":" + doubleDigitFormat(seconds % 60);
  return seconds < 3600 ? within_hour : doubleDigitFormat(seconds / 3600) + ":" + within_hour;
}

}  // namespace talvocar
