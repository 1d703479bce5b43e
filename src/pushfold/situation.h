#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace talvocar::pushfold {

/// What each player puts in before the deal, as a share of the big blind.
enum class Ante : std::uint8_t { kNone, kTen, kTwelveAndAHalf, kTwenty };
inline constexpr std::array kAntes{Ante::kNone, Ante::kTen, Ante::kTwelveAndAHalf, Ante::kTwenty};

/// A family of ranges: a ring table with one of the antes, or heads-up, which has no ante.
enum class AnteGroup : std::uint8_t { kNoAnte, kTen, kTwelveAndAHalf, kTwenty, kHeadsUp };
inline constexpr std::array kAnteGroups{AnteGroup::kNoAnte, AnteGroup::kTen, AnteGroup::kTwelveAndAHalf,
                                        AnteGroup::kTwenty, AnteGroup::kHeadsUp};

/// Seats are counted backwards from the small blind, so a seat has as many players behind it at any table size.
enum class Seat : std::uint8_t {
  kSmallBlind,
  kButton,
  kCutoff,
  kHijack,
  kHijack1,
  kHijack2,
  kHijack3,
  kHijack4,
  /// Heads-up: the big blind, who calls or folds to an all-in.
  kHeadsUpCaller = 0,
  /// Heads-up: the small blind, who pushes or folds.
  kHeadsUpPusher = 1,
};

inline constexpr int kRingSeatCount = 8;
inline constexpr int kHeadsUpSeatCount = 2;
/// Every group has ranges from one big blind up to this stack.
inline constexpr int kMaxChartStack = 12;

constexpr int IndexOf(Ante ante) { return static_cast<int>(ante); }
constexpr int IndexOf(AnteGroup group) { return static_cast<int>(group); }
constexpr int IndexOf(Seat seat) { return static_cast<int>(seat); }
constexpr Seat SeatAt(int index) { return static_cast<Seat>(index); }

/// The group of ranges that holds at a table.
constexpr AnteGroup GetIDXAnte(Ante ante, bool heads_up) {
  return heads_up ? AnteGroup::kHeadsUp : static_cast<AnteGroup>(ante);
}

constexpr Ante AnteOf(AnteGroup group) { return group == AnteGroup::kHeadsUp ? Ante::kNone : static_cast<Ante>(group); }

constexpr int SeatCount(AnteGroup group) { return group == AnteGroup::kHeadsUp ? kHeadsUpSeatCount : kRingSeatCount; }

/// The ante in percent of the big blind: "" for none, "10", "12.5" or "20".
constexpr std::string_view AnteString(Ante ante) { return std::array{"", "10", "12.5", "20"}[IndexOf(ante)]; }

/// "12.5 %". Not for no ante, which each screen words in its own way.
inline std::string AntePercentText(Ante ante) { return std::string(AnteString(ante)) + " %"; }

/// "SB", "BTN", "CO", "HJ", "HJ-1" and so on; heads-up, "BB" or "SB".
constexpr std::string_view SeatName(Seat seat, bool heads_up) {
  if (heads_up) return seat == Seat::kHeadsUpCaller ? "BB" : "SB";
  return std::array{"SB", "BTN", "CO", "HJ", "HJ-1", "HJ-2", "HJ-3", "HJ-4"}[IndexOf(seat)];
}

/// A decision for which there is a range: everybody before `seat` has folded.
struct Situation {
  AnteGroup group = AnteGroup::kNoAnte;
  /// In big blinds.
  int stack = 1;
  Seat seat = Seat::kSmallBlind;

  constexpr bool heads_up() const { return group == AnteGroup::kHeadsUp; }
  /// The hand answers an all-in instead of making one.
  constexpr bool calling() const { return heads_up() && seat == Seat::kHeadsUpCaller; }

  bool operator==(const Situation&) const = default;
};

}  // namespace talvocar::pushfold
