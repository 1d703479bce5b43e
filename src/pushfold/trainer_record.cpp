#include "pushfold/trainer_record.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace talvocar::pushfold {
namespace {

/// Beyond any player's patience, and low enough that all the tallies of a level add up within an int.
constexpr int kMaxStoredHands = 5'000'000;
constexpr int kFlagOff = 1;
constexpr int kFlagOn = 2;

template <class Tallies>
auto& TallyAt(Tallies& tallies, Level level, Situation situation) {
  const int position = situation.heads_up() ? IndexOf(situation.seat) : PositionIndexOf(situation.seat);
  return tallies[IndexOf(level)].at(situation.stack - 1).at(position)[IndexOf(situation.group)];
}

bool IsList(const Json& stored, std::size_t size) { return stored.is_array() && stored.size() == size; }

// Each `Read` tells whether the stored value is sound. If not, it may have written part of `value`.

bool Read(const Json& stored, bool& value) {
  value = stored == true;
  return stored.is_boolean();
}

bool Read(const Json& stored, int& count) {
  if (!stored.is_number_integer()) return false;
  const auto number = stored.get<std::int64_t>();
  count = static_cast<int>(std::clamp<std::int64_t>(number, 0, kMaxStoredHands));
  return count == number;
}

bool Read(const Json& stored, Tally& tally) {
  return IsList(stored, 2) && Read(stored[0], tally.played) && Read(stored[1], tally.won) && tally.won <= tally.played;
}

template <class Value, std::size_t kSize>
bool Read(const Json& stored, std::array<Value, kSize>& values) {
  if (!IsList(stored, kSize)) return false;
  for (std::size_t i = 0; i < kSize; ++i) {
    if (!Read(stored[i], values[i])) return false;
  }
  return true;
}

bool Read(const Json& stored, Achievement& achievement) {
  auto& points = achievement.points;
  return IsList(stored, 2) && Read(stored[0], points) && Read(stored[1], achievement.completed) &&
         *std::max_element(points.begin(), points.end()) <= kLevelPoints;
}

template <std::size_t kSize>
bool ReadFlags(const Json& stored, std::array<bool, kSize>& chosen) {
  std::array<int, kSize> flags{};
  if (!Read(stored, flags)) return false;
  for (std::size_t i = 0; i < kSize; ++i) {
    if (flags[i] != kFlagOff && flags[i] != kFlagOn) return false;
    chosen[i] = flags[i] == kFlagOn;
  }
  return std::find(chosen.begin(), chosen.end(), true) != chosen.end();
}

bool Read(const Json& stored, TrainingChoices& choices) {
  return IsList(stored, 4) && ReadFlags(stored[0], choices.stacks) && ReadFlags(stored[1], choices.positions) &&
         ReadFlags(stored[2], choices.antes) && ReadFlags(stored[3], choices.heads_up_seats) && !choices.positions[0];
}

template <class Value>
void ReadKey(const Json& record, const char* key, Value& value) {
  const auto stored = record.find(key);
  Value read{};
  if (stored != record.end() && Read(*stored, read)) value = read;
}

Json Write(Tally tally) { return Json::array_t{tally.played, tally.won}; }

template <class Value, std::size_t kSize>
Json Write(const std::array<Value, kSize>& values) {
  Json list = Json::array();
  for (const Value& value : values) list.push_back(Write(value));
  return list;
}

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
  ReadKey(stored, "TableStats", record.TableStats.tallies);
  ReadKey(stored, "TableStatsSession", record.TableStatsSession);
  ReadKey(stored, "gTrainAchievement", record.gTrainAchievement);
  ReadKey(stored, "gTrainTabValeursCustom", record.gTrainTabValeursCustom);
  ReadKey(stored, "gTrainIsHu", record.gTrainIsHu);
  return record;
}

Json ToJson(const TrainerRecord& record) {
  const TrainingChoices& choices = record.gTrainTabValeursCustom;
  Json stored;
  stored["TableStats"] = Write(record.TableStats.tallies);
  stored["TableStatsSession"] = Write(record.TableStatsSession);
  stored["gTrainAchievement"] = Json::array({record.gTrainAchievement.points, record.gTrainAchievement.completed});
  stored["gTrainTabValeursCustom"] = Json::array({WriteFlags(choices.stacks), WriteFlags(choices.positions),
                                                  WriteFlags(choices.antes), WriteFlags(choices.heads_up_seats)});
  stored["gTrainIsHu"] = record.gTrainIsHu;
  return stored;
}

}  // namespace talvocar::pushfold
