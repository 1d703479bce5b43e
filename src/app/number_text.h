#pragma once

#include <cstdint>
#include <string>

namespace talvocar {

/// Groups the digits by thousands: "1,000,000". Anything below 1000, negative numbers included, is written plainly.
std::string SeparateurMilier(int number);

/// At least two digits: "07". `number` is not negative.
std::string doubleDigitFormat(std::int64_t number);

/// A countdown: "01:02:05", or "02:05" under an hour. `seconds` is not negative.
std::string convertToHHMMSS(std::int64_t seconds);

}  // namespace talvocar
