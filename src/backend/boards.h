#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "backend/database.h"
#include "backend/request.h"

namespace talvocar::backend {

/// The last two digits of the boards that start empty each day.
inline constexpr std::array<std::string_view, 3> kDailyBoards = {"21", "23", "31"};

/// Whether the board of code `code` ("LB" + game + board) starts empty each day.
constexpr bool IsDailyBoard(std::string_view code) {
  return code.size() >= 2 && std::ranges::find(kDailyBoards, code.substr(code.size() - 2)) != kDailyBoards.end();
}

/// Reads the two-digit code of one of the five scored games.
std::string ReadGame(const Request& request, std::string_view field);

}  // namespace talvocar::backend
