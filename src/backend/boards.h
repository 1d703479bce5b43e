#pragma once

#include <string>
#include <string_view>

#include "backend/request.h"

namespace talvocar::backend {

/// The `day` of the scores on a board that never starts again.
inline constexpr int kKeptForEver = -1;

/// Reads the two-digit code of one of the five scored games.
std::string ReadGame(const Request& request, std::string_view field);

}  // namespace talvocar::backend
