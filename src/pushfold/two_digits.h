#pragma once

#include <string>

namespace talvocar::pushfold {

/// 0 to 99 as "00" to "99": the decimals of a share, and the numbers in instance names.
inline std::string TwoDigits(int number) { return std::to_string(100 + number).substr(1); }

}  // namespace talvocar::pushfold
