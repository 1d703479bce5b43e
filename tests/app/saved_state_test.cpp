/*
 * Passes stored records through ReadSavedState and back through SavedStateToJson, so one
 * comparison covers both directions. A full, sound record must return unchanged; then single
 * values in it are spoiled, one at a time.
 */
#include "app/saved_state.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace talvocar {
namespace {

Json Reread(const Json& stored) {
  SavedState state;
  ReadSavedState(stored, state);
  return SavedStateToJson(state);
}

/// A record as this application writes it.
Json FullRecord() {
  Json record = R"({
    "USER_LOGIN": "AB12C", "USER_ID": "id", "PROFILE_ID": "profile", "USER_DBKEY": "key",
    "gBestScoresObject": {"SC_11": 1, "SC_12": 2, "SC_13": 3, "SC_21": 4, "SC_22": 5, "SC_31": 6, "SC_32": 7, "SC_41": 8},
    "gExperienceObject": {"LV_1": 4, "XP_1": 1000}, "cVersion": "999", "TABEXCLU": [3], "TABSWITCH": [17, 250],
    "FORCEGAME": 6, "FIRSTLAUNCH": false, "NbPartiesPlayedOM": 0, "NbPartiesPlayedHE": 0,
    "ChampionCongratsOM": "a", "ChampionCongratsHE": "b", "ChampionCongratsNUTS": "c",
    "ChampionCongratsSOLO1": "d", "ChampionCongratsSOLO2": "e"})"_json;
  const Json slot = "[[[1,2,0,0],[3,4,0,0],[0,0,0,0]],[5,6,7,0],[8,0,0,0]]"_json;
  // The round brackets repeat a value, giving three lists of four slots; braces would make a list
  // of the two arguments.
  record["gODDS_SaveHand"] = Json(3, Json(4, slot));
  return record;
}

TEST(SavedState, EveryKeyComesBackAsItWasStored) { EXPECT_EQ(Reread(FullRecord()), FullRecord()); }

// 4294967301 is 2^32 + 5, which would pass for a sound 5 if it were cut to 32 bits. One bad member
// resets the whole of gExperienceObject, TABSWITCH or a saved hand, while a bad score resets
// itself alone.
TEST(SavedState, AnUnsoundValueTakesItsDefaultAndCostsNothingElse) {
  const struct {
    const char* where;
    Json stored;
    Json read;
  } cases[] = {
      {"/USER_ID", 5, ""},
      {"/PROFILE_ID", Json::array(), nullptr},
      {"/ChampionCongratsNUTS", false, ""},
      {"/FORCEGAME", 0, 1},
      {"/FORCEGAME", 7, 1},
      {"/FORCEGAME", 4294967301, 1},
      {"/FIRSTLAUNCH", 1, false},
      {"/gBestScoresObject/SC_13", -1, 0},
      {"/gBestScoresObject/SC_13", 1.5, 0},
      {"/gExperienceObject", {{"LV_1", 5}, {"XP_1", 1}}, {{"LV_1", 0}, {"XP_1", 0}}},
      {"/gExperienceObject", "x", {{"LV_1", 0}, {"XP_1", 0}}},
      {"/TABSWITCH", {1, "2"}, Json::array()},
      {"/gODDS_SaveHand/2/1", "[[[1,2]],[],[]]"_json, "[[[0,0,0,0],[0,0,0,0],[0,0,0,0]],[0,0,0,0],[0,0,0,0]]"_json},
  };
  for (const auto& [where, stored, read] : cases) {
    Json record = FullRecord();
    record[Json::json_pointer(where)] = stored;
    const Json reread = Reread(record);
    // The expected default goes into the same record, so the diff also shows whether another key
    // was disturbed.
    record[Json::json_pointer(where)] = read;
    EXPECT_EQ(Json::diff(record, reread), Json::array()) << where << " = " << stored;
  }
}

}  // namespace
}  // namespace talvocar
