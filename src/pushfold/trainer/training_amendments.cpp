/*
 * Adjusts the list of hands that the trainer may ask about in one situation at one level. Two
 * constant tables hold the changes: kFills adds hands over sets of ante groups and seats, while
 * kHeadsUpChanges adds and removes hands in single heads-up situations. AmendTrainingHands goes
 * through both, fills first, and edits the caller's list in place through Add and Remove. A
 * situation that neither table mentions leaves the list as it was.
 */
#include "pushfold/trainer/training_amendments.h"

#include "pushfold/range.h"

namespace talvocar::pushfold {
namespace {

using enum Level;
using enum AnteGroup;
using enum Seat;

/// A set of seats, or of ante groups.
template <class... Members>
constexpr unsigned AnyOf(Members... members) {
  // Sets one bit for each member's index, so members with indexes 0 and 2 give 1 | 4 = 5. The fold
  // needs at least one member, and each index must be smaller than the number of bits in an
  // unsigned. Seats and ante groups use the same low bits, so a set of one kind must not be tested
  // against a member of the other.
  return ((1U << IndexOf(members)) | ...);
}

// Hands to add at one level and stack, for every pairing of a group in `groups` with a seat in
// `seats`. A row with three groups and six seats therefore covers 18 situations.
struct Fill {
  Level level;
  int stack;
  unsigned groups;
  unsigned seats;
  // Hand classes in the usual short form, separated by spaces: "32s" is suited, "32o" is offsuit
  // and "33" is a pair.
  const char* hands;
};

/// For the ranges that lack at most 32o and 42o.
constexpr Fill kFills[] = {
    {kFish, 1, AnyOf(kNoAnte), AnyOf(kSmallBlind), "32o 32s 42o 42s 43o 43s"},
    {kFish, 1, AnyOf(kTen), AnyOf(kSmallBlind), "33 42o 42s 43o"},
    {kFish, 1, AnyOf(kTen, kTwelveAndAHalf, kTwenty), AnyOf(kButton, kCutoff, kHijack, kHijack1, kHijack2, kHijack3),
     "32o 32s"},
    {kFish, 1, AnyOf(kTen, kTwelveAndAHalf, kTwenty), AnyOf(kHijack4), "32o 32s"},
    {kFish, 1, AnyOf(kTwelveAndAHalf, kTwenty), AnyOf(kSmallBlind), "33 42o 43o"},
    {kFish, 1, AnyOf(kHeadsUp), AnyOf(kHeadsUpCaller), "22 32o 32s"},
    {kFish, 1, AnyOf(kHeadsUp), AnyOf(kHeadsUpPusher), "32o 42o"},
    {kFish, 2, AnyOf(kTen, kTwelveAndAHalf), AnyOf(kSmallBlind), "32o 32s"},
    {kFish, 2, AnyOf(kTwenty), AnyOf(kSmallBlind), "42o 43s 54o"},
    {kFish, 2, AnyOf(kTwenty), AnyOf(kButton), "42s 43o 44"},
    {kFish, 2, AnyOf(kTwenty), AnyOf(kCutoff), "33 54o"},
    {kFish, 2, AnyOf(kTwenty), AnyOf(kHijack), "43o 53s"},
    {kFish, 2, AnyOf(kTwenty), AnyOf(kHijack1), "43o 43s"},
    {kFish, 2, AnyOf(kTwenty), AnyOf(kHijack2, kHijack3), "33 52o"},
    {kFish, 2, AnyOf(kHeadsUp), AnyOf(kHeadsUpCaller), "22 32o 32s"},
    {kFish, 3, AnyOf(kTwelveAndAHalf, kTwenty), AnyOf(kSmallBlind), "54o 64o 74o"},
    {kFish, 3, AnyOf(kHeadsUp), AnyOf(kHeadsUpCaller), "22 32o 32s 42o"},
    {kFish, 4, AnyOf(kTwenty), AnyOf(kSmallBlind), "42o 42s"},
    {kReg, 1, AnyOf(kNoAnte), AnyOf(kSmallBlind), "32o 42s 43o 43s"},
    {kReg, 1, AnyOf(kTen), AnyOf(kSmallBlind), "42s 43o"},
    {kReg, 1, AnyOf(kTen), AnyOf(kButton, kCutoff, kHijack, kHijack1, kHijack2, kHijack3), "32o 32s"},
    {kReg, 1, AnyOf(kTen, kTwelveAndAHalf, kTwenty), AnyOf(kHijack4), "32o 32s"},
    {kReg, 1, AnyOf(kTwelveAndAHalf), AnyOf(kSmallBlind), "32o 33 42o"},
    {kReg, 1, AnyOf(kTwelveAndAHalf), AnyOf(kButton, kHijack, kHijack1), "32o 32s"},
    {kReg, 1, AnyOf(kTwelveAndAHalf), AnyOf(kCutoff), "32o 42o"},
    {kReg, 1, AnyOf(kTwelveAndAHalf), AnyOf(kHijack2, kHijack3), "32o 42s"},
    {kReg, 1, AnyOf(kTwenty), AnyOf(kSmallBlind), "42o 43s"},
    {kReg, 1, AnyOf(kTwenty), AnyOf(kButton), "42s 43o"},
    {kReg, 1, AnyOf(kTwenty), AnyOf(kCutoff), "43o 43s"},
    {kReg, 1, AnyOf(kTwenty), AnyOf(kHijack, kHijack1, kHijack2, kHijack3), "42o 42s"},
    {kReg, 1, AnyOf(kHeadsUp), AnyOf(kHeadsUpCaller), "32o 32s"},
    {kReg, 1, AnyOf(kHeadsUp), AnyOf(kHeadsUpPusher), "32o 32s 42o"},
    {kReg, 2, AnyOf(kTen, kTwelveAndAHalf), AnyOf(kSmallBlind), "32o 32s"},
    {kReg, 2, AnyOf(kTwenty), AnyOf(kSmallBlind), "44 52o"},
    {kReg, 2, AnyOf(kTwenty), AnyOf(kButton), "32s 42o 43s"},
    {kReg, 2, AnyOf(kTwenty), AnyOf(kCutoff, kHijack, kHijack1), "43o 43s"},
    {kReg, 2, AnyOf(kTwenty), AnyOf(kHijack2), "43o 53s"},
    {kReg, 2, AnyOf(kTwenty), AnyOf(kHijack3), "43s 53o"},
    {kReg, 2, AnyOf(kHeadsUp), AnyOf(kHeadsUpCaller), "32o 32s"},
    {kReg, 3, AnyOf(kTwelveAndAHalf), AnyOf(kSmallBlind), "54o 64o 74o"},
    {kReg, 3, AnyOf(kTwenty), AnyOf(kSmallBlind), "42o 42s 43o"},
    {kReg, 3, AnyOf(kHeadsUp), AnyOf(kHeadsUpCaller), "32o 32s 42o"},
    {kReg, 4, AnyOf(kTwenty), AnyOf(kSmallBlind), "42o 42s"},
    {kPro, 1, AnyOf(kNoAnte), AnyOf(kSmallBlind), "32o 42o 43o"},
    {kPro, 1, AnyOf(kTen), AnyOf(kSmallBlind), "42o 43o"},
    {kPro, 1, AnyOf(kTen), AnyOf(kButton), "32s 42o"},
    {kPro, 1, AnyOf(kTen), AnyOf(kCutoff, kHijack), "42o 42s"},
    {kPro, 1, AnyOf(kTen), AnyOf(kHijack1, kHijack2, kHijack3), "32o 32s"},
    {kPro, 1, AnyOf(kTen, kTwelveAndAHalf, kTwenty), AnyOf(kHijack4), "32o 32s"},
    {kPro, 1, AnyOf(kTwelveAndAHalf), AnyOf(kSmallBlind), "33 42o 42s 52o"},
    {kPro, 1, AnyOf(kTwelveAndAHalf), AnyOf(kButton, kCutoff), "32o 32s"},
    {kPro, 1, AnyOf(kTwelveAndAHalf), AnyOf(kHijack), "32s 42o"},
    {kPro, 1, AnyOf(kTwelveAndAHalf), AnyOf(kHijack1, kHijack2, kHijack3), "42o 42s"},
    {kPro, 1, AnyOf(kTwenty), AnyOf(kSmallBlind), "33 42s 43o"},
    {kPro, 1, AnyOf(kTwenty), AnyOf(kButton, kCutoff), "42o 42s"},
    {kPro, 1, AnyOf(kTwenty), AnyOf(kHijack), "43o 43s"},
    {kPro, 1, AnyOf(kTwenty), AnyOf(kHijack1), "42o 43o 43s"},
    {kPro, 1, AnyOf(kTwenty), AnyOf(kHijack2), "42o 43o"},
    {kPro, 1, AnyOf(kTwenty), AnyOf(kHijack3), "33 42o 43s"},
    {kPro, 1, AnyOf(kHeadsUp), AnyOf(kHeadsUpCaller), "32o 32s 42o"},
    {kPro, 2, AnyOf(kTen, kTwelveAndAHalf), AnyOf(kSmallBlind), "32o 32s"},
    {kPro, 2, AnyOf(kTwenty), AnyOf(kSmallBlind), "42o 43o"},
    {kPro, 2, AnyOf(kTwenty), AnyOf(kButton), "42o 43o 43s"},
    {kPro, 2, AnyOf(kTwenty), AnyOf(kCutoff), "42o 42s 43o"},
    {kPro, 2, AnyOf(kHeadsUp), AnyOf(kHeadsUpCaller), "32o 32s 42o"},
    {kPro, 3, AnyOf(kTwenty), AnyOf(kSmallBlind), "42o 42s"},
};

// A change to exactly one heads-up situation. It names a single seat instead of a set, and has no
// ante group because AmendTrainingHands fills in kHeadsUp.
struct HeadsUpChange {
  Level level;
  int stack;
  Seat seat;
  const char* added;
  const char* left_out;
};

// The row for kFish with a stack of 10 as the pusher, for example, takes 76s out and puts 74o in.
// No situation listed here also matches a row of kFills, so at present the two tables do not
// affect each other's hands.
constexpr HeadsUpChange kHeadsUpChanges[] = {
    {kFish, 4, kHeadsUpCaller, "52o", ""},
    {kFish, 5, kHeadsUpCaller, "", "84o"},
    {kFish, 6, kHeadsUpCaller, "", "95o"},
    {kFish, 6, kHeadsUpPusher, "", "J6o"},
    {kFish, 7, kHeadsUpCaller, "", "JTo"},
    {kFish, 7, kHeadsUpPusher, "", "86s 76s"},
    {kFish, 8, kHeadsUpPusher, "", "T6s 76s Q6o"},
    {kFish, 9, kHeadsUpPusher, "", "76s"},
    {kFish, 10, kHeadsUpPusher, "74o", "76s"},
    {kReg, 2, kHeadsUpPusher, "43o 72o 62o", ""},
    {kReg, 4, kHeadsUpCaller, "65s 53o", ""},
    {kReg, 5, kHeadsUpPusher, "", "94s"},
    {kReg, 8, kHeadsUpPusher, "", "54s 98o"},
    {kReg, 9, kHeadsUpCaller, "", "K5o Q9o JTo"},
    {kReg, 10, kHeadsUpCaller, "", "K7o Q9o JTo"},
    {kReg, 10, kHeadsUpPusher, "75o 87s 88", ""},
    {kPro, 1, kHeadsUpPusher, "32s 32o", ""},
    {kPro, 2, kHeadsUpPusher, "43o 32o", ""},
    {kPro, 3, kHeadsUpCaller, "32o 32s 42s", "43o"},
    {kPro, 4, kHeadsUpCaller, "55 54o", ""},
    {kPro, 8, kHeadsUpPusher, "44 43o 55 54o 66 65o", ""},
    {kPro, 9, kHeadsUpPusher, "77 76o", ""},
    {kPro, 10, kHeadsUpPusher, "43o 44", ""},
};

// Appends without looking for duplicates: a hand that is already in the list gets a second entry,
// so a row should name only hands that the list lacks. value() insists on a valid name, so a
// misspelt one is not quietly passed over.
void Add(std::vector<HandClass>& hands, std::string_view names) {
  for (const std::string_view name : TokensOf(names)) hands.push_back(HandClass::FromName(name).value());
}

// Erases every copy of a named hand. A hand that is not in the list is no error and changes
// nothing.
void Remove(std::vector<HandClass>& hands, std::string_view names) {
  for (const std::string_view name : TokensOf(names)) std::erase(hands, HandClass::FromName(name).value());
}

}  // namespace

// `hands` must already hold the list for this level and situation, as the changes are relative to
// it. Calling this twice on the same list would add the hands twice.
void AmendTrainingHands(Level level, Situation situation, std::vector<HandClass>& hands) {
  for (const Fill& fill : kFills) {
    // Level and stack must match exactly; the sets are tested only after that.
    if (fill.level != level || fill.stack != situation.stack) continue;
    // A shared bit means that the set contains the member. For kFish with a stack of 2, kTwenty
    // and kHijack3, only the row for kHijack2 and kHijack3 passes both tests, and 33 and 52o are
    // added. The loop does not stop at a match, so a second matching row would add its hands as
    // well.
    if ((fill.groups & AnyOf(situation.group)) && (fill.seats & AnyOf(situation.seat))) Add(hands, fill.hands);
  }
  for (const HeadsUpChange& change : kHeadsUpChanges) {
    // Compares the whole situation, ante group included, so a seat and stack from a table with
    // more players can never match.
    if (change.level != level || situation != Situation{kHeadsUp, change.stack, change.seat}) continue;
    // Removing comes first, so a hand named in both lists of a row would end up in the range. For
    // kPro with a stack of 3 as the caller, 43o goes out, then 32o, 32s and 42s come in.
    Remove(hands, change.left_out);
    Add(hands, change.added);
  }
}

}  // namespace talvocar::pushfold
