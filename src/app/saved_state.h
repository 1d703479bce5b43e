#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "platform/backend_rules.h"
#include "platform/json_fwd.h"

namespace talvocar {

/// The best score of each game on this device.
class BestScores {
 public:
  int& operator[](Game game);

  Json ToJson() const;
  static BestScores FromJson(const Json& stored);

 private:
  /// The stored slots, by game code. No game uses 12, 22 and 41; they are written back as they were read.
  static constexpr std::array kSlots = {11, 12, 13, 21, 22, 31, 32, 41};

  std::array<int, kSlots.size()> scores_{};
};

struct Experience {
  int LV_1 = 0;  ///< The level, 0 to 4.
  int XP_1 = 0;  ///< The points within the level, 0 to 1000.

  bool operator==(const Experience&) const = default;

  /// As it is stored and sent.
  Json ToJson() const;
};

/// A saved table of the odds calculator, as card ids with 0 for no card. The calculator checks the cards.
struct SavedHand {
  using Ids = std::array<int, 4>;

  std::array<Ids, 3> hands{};
  Ids board{};
  Ids dead{};

  bool operator==(const SavedHand&) const = default;
};

/// Four slots each for Hold'em, for no game, and for short deck.
using SavedHands = std::array<std::array<SavedHand, 4>, 3>;

/// The record TALVOCAR of the local store. Each member bears the name of its key.
struct SavedState {
  std::string USER_LOGIN;                 ///< The public five-character player code.
  std::string USER_ID;                    ///< The anonymous login. It is the account's password.
  std::optional<std::string> PROFILE_ID;  ///< The back-end's id of the profile.
  std::optional<std::string> USER_DBKEY;  ///< The back-end's id of the account record.
  BestScores gBestScoresObject;
  Experience gExperienceObject;
  std::string cVersion = "999";            ///< The application's version; stored, but never read back.
  std::vector<int> TABEXCLU;               ///< Avatars never drawn as opponents.
  std::vector<int> TABSWITCH;              ///< Pairs of a withdrawn avatar and its replacement.
  Selector FORCEGAME = Selector::kHoldem;  ///< What the main menu last chose.
  bool FIRSTLAUNCH = false;                ///< Nothing sets it, and it is always stored as false.
  int NbPartiesPlayedOM = 0;  ///< Omaha games played; sent with scores, but nothing counts them and it is stored as 0.
  int NbPartiesPlayedHE = 0;  ///< The same for Hold'em.
  // The date of the last champion's bonus in each game.
  std::optional<std::string> ChampionCongratsOM;
  std::optional<std::string> ChampionCongratsHE;
  std::optional<std::string> ChampionCongratsNUTS = "";
  std::optional<std::string> ChampionCongratsSOLO1 = "";
  std::optional<std::string> ChampionCongratsSOLO2 = "";
  SavedHands gODDS_SaveHand{};  ///< The odds calculator's saved tables.
};

/// Takes every sound key of `stored` into `state`. A key of the wrong type, shape or range is passed over.
void ReadSavedState(const Json& stored, SavedState& state);

Json SavedStateToJson(const SavedState& state);

}  // namespace talvocar
