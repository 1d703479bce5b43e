/*
 * Turns the trainer's record into JSON and back, and finds the tally of a situation. Reading
 * starts from a default record and takes each key on its own, checking ranges and shapes on the
 * way. Writing mirrors it, so the order inside each list and the values of the flags must change
 * on both sides together.
 */
#include "pushfold/trainer_record.h"

#include <algorithm>

#include "platform/json_text.h"
#include "platform/stored_value.h"

namespace talvocar::pushfold {

/// Outside the unnamed namespace, so that the reader of lists finds it.
static bool ReadStored(const Json& stored, Tally& tally, IntRange range) {
  // The pair is played, then won. More wins than hands is refused, so [7, 5] is read and [5, 7] is
  // not. The tally is untouched on failure. The qualified call reaches the general reader, which
  // this overload hides.
  std::array<int, 2> pair{};
  if (!talvocar::ReadStored(stored, pair, range) || pair[1] > pair[0]) return false;
  tally = {pair[0], pair[1]};
  return true;
}

namespace {

using talvocar::ReadStored;

/// Beyond any player's patience, and low enough that all the tallies of a level add up within an int.
constexpr IntRange kHandCounts{0, 5'000'000};
// The flags are stored as 1 and 2, so a 0 is out of range and makes its list unsound.
constexpr int kFlagOff = 1;
constexpr int kFlagOn = 2;

// A template so that the const and the plain `At` share one lookup. Stack 10 is index 9, the last;
// stack 11 throws `std::out_of_range`, as does a position past the eighth.
template <class Tallies>
auto& TallyAt(Tallies& tallies, Level level, Situation situation) {
  const int position = situation.heads_up() ? IndexOf(situation.seat) : PositionIndexOf(situation.seat);
  return tallies[IndexOf(level)].at(situation.stack - 1).at(position)[IndexOf(situation.group)];
}

// Both lists must be sound, or both take their defaults: points without their matching completions
// are not kept.
Achievement ReadAchievement(const Json& stored) {
  Achievement read;
  const bool sound = stored.size() == 2 && ReadStored(Item(stored, 0), read.points, {0, kLevelPoints}) &&
                     ReadStored(Item(stored, 1), read.completed);
  return sound ? read : Achievement();
}

/// False unless the flags are sound and choose something.
template <std::size_t kSize>
bool ReadFlags(const Json& stored, std::array<bool, kSize>& chosen) {
  std::array<int, kSize> flags{};
  if (!ReadStored(stored, flags, {kFlagOff, kFlagOn})) return false;
  for (std::size_t i = 0; i < kSize; ++i) chosen[i] = flags[i] == kFlagOn;
  // A list with everything off is refused, since it would leave nothing to deal.
  return std::find(chosen.begin(), chosen.end(), true) != chosen.end();
}

// The four lists stand or fall together. One bad list, or the big blind switched on among the
// positions, brings back all the default choices.
TrainingChoices ReadChoices(const Json& stored) {
  TrainingChoices read;
  const bool sound = stored.size() == 4 && ReadFlags(Item(stored, 0), read.stacks) &&
                     ReadFlags(Item(stored, 1), read.positions) && ReadFlags(Item(stored, 2), read.antes) &&
                     ReadFlags(Item(stored, 3), read.heads_up_seats);
  return sound && !read.positions[0] ? read : TrainingChoices();
}

Json Write(Tally tally) { return Json::array_t{tally.played, tally.won}; }

// Calls itself for nested arrays until it reaches a tally, so the JSON has the same depth as the
// array.
template <class Value, std::size_t kSize>
Json Write(const std::array<Value, kSize>& values) {
  Json list = Json::array();
  for (const Value& value : values) list.push_back(Write(value));
  return list;
}

// Kept apart from `Write` because flags are stored as numbers, not as booleans.
template <std::size_t kSize>
Json WriteFlags(const std::array<bool, kSize>& chosen) {
  Json flags = Json::array();
  for (const bool on : chosen) flags.push_back(on ? kFlagOn : kFlagOff);
  return flags;
}

}  // namespace

Tally& Results::At(Level level, Situation situation) { return TallyAt(tallies, level, situation); }

const Tally& Results::At(Level level, Situation situation) const { return TallyAt(tallies, level, situation); }

TrainerRecord ReadTrainerRecord(const Json& stored) {
  TrainerRecord record;
  ReadStored(Field(stored, "TableStats"), record.TableStats.tallies, kHandCounts);
  ReadStored(Field(stored, "TableStatsSession"), record.TableStatsSession, kHandCounts);
  record.gTrainAchievement = ReadAchievement(Field(stored, "gTrainAchievement"));
  record.gTrainTabValeursCustom = ReadChoices(Field(stored, "gTrainTabValeursCustom"));
  ReadStored(Field(stored, "gTrainIsHu"), record.gTrainIsHu);
  return record;
}

Json ToJson(const TrainerRecord& record) {
  const TrainingChoices& choices = record.gTrainTabValeursCustom;
  Json stored;
  stored["TableStats"] = Write(record.TableStats.tallies);
  stored["TableStatsSession"] = Write(record.TableStatsSession);
  stored["gTrainAchievement"] = Json::array({record.gTrainAchievement.points, record.gTrainAchievement.completed});
  // `ReadChoices` finds these lists by place, so their order is part of the stored form.
  stored["gTrainTabValeursCustom"] = Json::array({WriteFlags(choices.stacks), WriteFlags(choices.positions),
                                                  WriteFlags(choices.antes), WriteFlags(choices.heads_up_seats)});
  stored["gTrainIsHu"] = record.gTrainIsHu;
  return stored;
}

}  // namespace talvocar::pushfold
