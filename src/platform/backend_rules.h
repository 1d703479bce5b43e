#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the application and the back-end must agree on.

namespace talvocar {

inline constexpr int kTopLevel = 4;
inline constexpr int kPointsPerLevel = 1000;

/// Avatars are numbered from 1 to this.
inline constexpr int kAvatarCount = 300;
inline constexpr int kDefaultAvatar = 300;

/// The seed of a free game or of the game of the day is drawn between these.
inline constexpr int kLowestSeed = 1000;
inline constexpr int kHighestSeed = 90000;

/// A leaderboard is sent as this many of its best rows.
inline constexpr int kRowsOfABoard = 5;

/// The back-end takes no longer id.
inline constexpr std::size_t kMaxIdLength = 128;

inline constexpr std::size_t kMinNicknameLength = 3;
inline constexpr std::size_t kMaxNicknameLength = 16;
inline constexpr std::string_view kNicknameCharacters =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ -,";

/// A new account is called this, followed by four digits. Such names may be shared.
inline constexpr std::string_view kGuestPrefix = "GUEST-";

/// Nicknames are kept and compared in upper case.
inline std::string ToNickname(std::string typed) {
  for (char& c : typed) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return typed;
}

/// Letter, letter, digit, digit, letter. No digit is 0, which could be read as a letter.
inline constexpr std::string_view kLowestPlayerCode = "AA11A";
inline constexpr std::string_view kHighestPlayerCode = "ZZ99Z";

constexpr bool IsPlayerCode(std::string_view code) {
  if (code.size() != kLowestPlayerCode.size()) return false;
  for (std::size_t at = 0; at < code.size(); ++at) {
    if (code[at] < kLowestPlayerCode[at] || code[at] > kHighestPlayerCode[at]) return false;
  }
  return true;
}

}  // namespace talvocar
