/*
 * Converts the saved state to and from the JSON record of the local store. Reading treats the
 * record as untidy input: each key is checked by itself, so a bad one costs only its own value,
 * while values that make sense only together are taken or dropped as a group. Writing builds the
 * whole record anew, so a key that it does not list is not carried over. The two directions must
 * agree on key names and on the order within arrays.
 */
#include "app/saved_state.h"

#include <algorithm>

#include "platform/json_text.h"
#include "platform/stored_value.h"

namespace talvocar {
namespace {

std::string SlotKey(int game_code) { return "SC_" + std::to_string(game_code); }

Json OrNull(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

/// An id that the back-end would refuse at every start counts as none.
std::optional<std::string> ReadId(const Json& stored) {
  std::string id;
  // The order matters: the length and the search for a zero character mean something only once a
  // string has been read.
  const bool sound = ReadStored(stored, id) && id.size() <= kMaxIdLength && id.find('\0') == std::string::npos;
  return sound ? std::optional(id) : std::nullopt;
}

Experience ReadExperience(const Json& stored) {
  Experience read;
  // Level and points stand or fall together: a stored level of 3 with -5 points gives level 0 with
  // 0 points, not level 3.
  const bool sound = ReadStored(Field(stored, "LV_1"), read.LV_1, {0, kTopLevel}) &&
                     ReadStored(Field(stored, "XP_1"), read.XP_1, {0, kPointsPerLevel});
  return sound ? read : Experience{};
}

SavedHand ReadSavedHand(const Json& stored) {
  SavedHand read;
  // The positions 0, 1 and 2 must match the order in which `SavedHandsToJson` writes a slot. If
  // one part is bad, the whole table comes back empty, so no half-read table reaches the
  // calculator.
  const bool sound = ReadStored(Item(stored, 0), read.hands) && ReadStored(Item(stored, 1), read.board) &&
                     ReadStored(Item(stored, 2), read.dead);
  return sound ? read : SavedHand{};
}

/// Slot by slot, so that one bad table does not cost the others.
SavedHands ReadSavedHands(const Json& stored) {
  SavedHands read;
  // The bounds come from the fixed array, three groups of four slots, so anything stored beyond
  // them is ignored.
  for (std::size_t group = 0; group < read.size(); ++group) {
    for (std::size_t slot = 0; slot < read[group].size(); ++slot) {
      read[group][slot] = ReadSavedHand(Item(Item(stored, group), slot));
    }
  }
  return read;
}

Json SavedHandsToJson(const SavedHands& groups) {
  Json stored = Json::array();
  for (const auto& group : groups) {
    // The reference holds only until the next group is appended, as growing the outer array may
    // move its elements.
    Json& slots = stored.emplace_back(Json::array());
    for (const SavedHand& slot : group) slots.push_back(Json::array({slot.hands, slot.board, slot.dead}));
  }
  return stored;
}

}  // namespace

// Turns a game code into its position in `kSlots`: code 13 is found at position 2. The code must
// be in that list, since a missing one would give a position past the last score.
int& BestScores::operator[](Game game) {
  return scores_[std::ranges::find(kSlots, static_cast<int>(game)) - kSlots.begin()];
}

Json BestScores::ToJson() const {
  Json stored;
  for (std::size_t i = 0; i < kSlots.size(); ++i) stored[SlotKey(kSlots[i])] = scores_[i];
  return stored;
}

BestScores BestScores::FromJson(const Json& stored) {
  BestScores read;
  for (std::size_t i = 0; i < kSlots.size(); ++i) {
    // Scores are read one by one, so a bad "SC_21" leaves "SC_11" untouched.
    ReadStored(Field(stored, SlotKey(kSlots[i])), read.scores_[i], kNotNegative);
  }
  return read;
}

Json Experience::ToJson() const { return {{"LV_1", LV_1}, {"XP_1", XP_1}}; }

void ReadSavedState(const Json& stored, SavedState& state) {
  // The written return type makes this hand out a reference; a plain `auto` would copy the value
  // at each lookup.
  const auto key = [&stored](std::string_view name) -> const Json& { return Field(stored, name); };
  // An invalid code leaves `USER_LOGIN` as it was, whereas the ids below are overwritten in any
  // case.
  if (const std::string code = TextOf(key("USER_LOGIN")); IsPlayerCode(code)) state.USER_LOGIN = code;
  state.USER_ID = ReadId(key("USER_ID")).value_or("");
  state.PROFILE_ID = ReadId(key("PROFILE_ID"));
  state.USER_DBKEY = ReadId(key("USER_DBKEY"));
  state.gBestScoresObject = BestScores::FromJson(key("gBestScoresObject"));
  state.gExperienceObject = ReadExperience(key("gExperienceObject"));
  ReadStored(key("TABEXCLU"), state.TABEXCLU);
  // The replacements count only in a record that has a non-null "TABEXCLU", even if that list
  // itself could not be read.
  if (!key("TABEXCLU").is_null()) ReadStored(key("TABSWITCH"), state.TABSWITCH);
  // The range relies on `kNuts` being the highest selector. A stored 7 is refused and the default
  // stays.
  if (int selector = 0; ReadStored(key("FORCEGAME"), selector, {1, static_cast<int>(Selector::kNuts)})) {
    state.FORCEGAME = static_cast<Selector>(selector);
  }
  ReadStored(key("FIRSTLAUNCH"), state.FIRSTLAUNCH);
  ReadStored(key("NbPartiesPlayedOM"), state.NbPartiesPlayedOM, kNotNegative);
  ReadStored(key("NbPartiesPlayedHE"), state.NbPartiesPlayedHE, kNotNegative);
  ReadStored(key("ChampionCongratsOM"), state.ChampionCongratsOM);
  ReadStored(key("ChampionCongratsHE"), state.ChampionCongratsHE);
  ReadStored(key("ChampionCongratsNUTS"), state.ChampionCongratsNUTS);
  ReadStored(key("ChampionCongratsSOLO1"), state.ChampionCongratsSOLO1);
  ReadStored(key("ChampionCongratsSOLO2"), state.ChampionCongratsSOLO2);
  state.gODDS_SaveHand = ReadSavedHands(key("gODDS_SaveHand"));
}

Json SavedStateToJson(const SavedState& state) {
  // The JSON library makes an object of this list because every entry is a pair that starts with a
  // string.
  return {
      {"USER_LOGIN", state.USER_LOGIN},
      {"USER_ID", state.USER_ID},
      {"PROFILE_ID", OrNull(state.PROFILE_ID)},
      {"USER_DBKEY", OrNull(state.USER_DBKEY)},
      {"gBestScoresObject", state.gBestScoresObject.ToJson()},
      {"gExperienceObject", state.gExperienceObject.ToJson()},
      {"cVersion", state.cVersion},
      {"TABEXCLU", state.TABEXCLU},
      {"TABSWITCH", state.TABSWITCH},
      {"FORCEGAME", static_cast<int>(state.FORCEGAME)},
      // Nothing here sets these three, so a save writes them as new, whatever another program left in the store.
      {"FIRSTLAUNCH", false},
      {"NbPartiesPlayedOM", 0},
      {"NbPartiesPlayedHE", 0},
      {"ChampionCongratsOM", OrNull(state.ChampionCongratsOM)},
      {"ChampionCongratsHE", OrNull(state.ChampionCongratsHE)},
      {"ChampionCongratsNUTS", OrNull(state.ChampionCongratsNUTS)},
      {"ChampionCongratsSOLO1", OrNull(state.ChampionCongratsSOLO1)},
      {"ChampionCongratsSOLO2", OrNull(state.ChampionCongratsSOLO2)},
      {"gODDS_SaveHand", SavedHandsToJson(state.gODDS_SaveHand)},
  };
}

}  // namespace talvocar
