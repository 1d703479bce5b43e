/*
 * Guards the stored form of the trainer's record and the way damaged data is read. PlayedRecord
 * gives a value that differs from the default under each key, so a key that was lost or reset can
 * be told from one that was kept. The tests turn it into JSON and back, then break one value at a
 * time.
 */
#include "pushfold/trainer_record.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace talvocar::pushfold {
namespace {

/// No key has its default.
TrainerRecord PlayedRecord() {
  TrainerRecord record;
  record.TableStats.At(Level::kReg, {AnteGroup::kTen, 8, Seat::kCutoff}) = {25, 11};
  record.TableStats.At(Level::kFish, {AnteGroup::kHeadsUp, 1, Seat::kHeadsUpCaller}) = {3, 2};
  record.TableStatsSession[1] = {7, 4};
  record.gTrainAchievement = {{100, 61, 0}, {true, false, false}};
  record.gTrainTabValeursCustom.stacks[0] = false;
  record.gTrainTabValeursCustom.heads_up_seats[0] = false;
  record.gTrainIsHu = true;
  return record;
}

TEST(TrainerRecord, KeepsItsStoredForm) {
  Json stored = ToJson(PlayedRecord());
  EXPECT_EQ(ReadTrainerRecord(stored), PlayedRecord());
  // The indexes are level, stack less one, seat and ante group, so a stack of 8 is found at 7.
  EXPECT_EQ(stored["TableStats"][1][7][3][1].dump(), "[25,11]");
  EXPECT_EQ(stored["TableStats"][0][0][0][4].dump(), "[3,2]");
  // The innermost list has twenty entries although the groups used here reach only index 4. A list
  // of another length is refused below.
  EXPECT_EQ(stored["TableStats"][2][9][7].size(), 20);
  stored.erase("TableStats");
  // In gTrainTabValeursCustom 2 means on and 1 means off. The second list begins with a 1 even in
  // the defaults.
  EXPECT_EQ(stored, Json::parse(R"({
    "TableStatsSession": [[0, 0], [7, 4], [0, 0]],
    "gTrainAchievement": [[100, 61, 0], [true, false, false]],
    "gTrainTabValeursCustom": [[1, 2, 2, 2, 2, 2, 2, 2, 2, 2], [1, 2, 2, 2, 2, 2, 2, 2], [2, 1, 1, 1], [1, 2]],
    "gTrainIsHu": true})"));
}

TEST(TrainerRecord, AnEmptyOrForeignStoreGivesTheDefaults) {
  // The last three are valid JSON but not objects, and reading them must still give a complete
  // record.
  for (const char* text : {"{}", "null", "[1]", "\"TableStats\""}) {
    EXPECT_EQ(ReadTrainerRecord(Json::parse(text)), TrainerRecord()) << text;
  }
  EXPECT_EQ(ToJson({})["gTrainTabValeursCustom"].dump(), "[[2,2,2,2,2,2,2,2,2,2],[1,2,2,2,2,2,2,2],[2,1,1,1],[2,2]]");
}

// The cases break lengths, types and ranges: [1, 2] claims two right answers in one hand,
// 4294967296 is one more than 32 bits hold, and [1, 1, 1, 1] leaves no ante switched on.
TEST(TrainerRecord, AnUnsoundValueTakesItsDefaultAndSparesTheOtherKeys) {
  const struct {
    std::string key;
    const char* path;
    const char* value;
  } cases[] = {
      {"TableStats", "/2/9/7", "[[0, 0]]"},
      {"TableStats", "/2/9/7/19", "[1, 2]"},
      {"TableStatsSession", "", "{\"a\": 1, \"b\": 2, \"c\": 3}"},
      {"TableStatsSession", "/2/0", "-1"},
      {"TableStatsSession", "/2/0", "1.5"},
      {"TableStatsSession", "/2/0", "4294967296"},
      {"gTrainAchievement", "/0/2", "101"},
      {"gTrainAchievement", "/1/2", "1"},
      {"gTrainTabValeursCustom", "/2", "[1, 1, 1, 1]"},
      {"gTrainTabValeursCustom", "/1", "[2, 1, 1, 1, 1, 1, 1, 1]"},
      {"gTrainTabValeursCustom", "/0/3", "3"},
      {"gTrainIsHu", "", "\"true\""},
  };
  const Json sound = ToJson(PlayedRecord());
  for (const auto& [key, path, value] : cases) {
    Json damaged = sound;
    Json without = sound;
    // An empty path stands for the key's whole value, a longer one for a spot inside it.
    damaged[key][Json::json_pointer(path)] = Json::parse(value);
    without.erase(key);
    const TrainerRecord read = ReadTrainerRecord(damaged);
    // A damaged key must read as if it were absent. The second half makes sure that the default
    // really differs from the played value.
    EXPECT_TRUE(read == ReadTrainerRecord(without) && read != PlayedRecord()) << key << path << " = " << value;
    EXPECT_EQ(read.gTrainIsHu, key != "gTrainIsHu");
    EXPECT_EQ(read.TableStats == PlayedRecord().TableStats, key != "TableStats");
  }
}

}  // namespace
}  // namespace talvocar::pushfold
