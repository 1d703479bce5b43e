#pragma once

#include <optional>
#include <string>
#include <vector>

#include "art/avatar_names.h"
#include "art/avatar_traits.h"
#include "games/cards/seeded_generator.h"
#include "online/boards.h"
#include "platform/runtime.h"

namespace talvocar {

/// What several screens share and no store keeps: every run starts from these values.
struct RunState {
  // Set by the server. Where it sends 0, whoever reads the value uses its own default.
  int MAXSPEED_HE = 0;       ///< The shortest answer time of dealer Hold'em, in seconds.
  int MAXSPEED_OM = 0;       ///< The same for Omaha.
  double PASMAX_HE = 0;      ///< The seconds that each hand at four seats takes off that time, in Hold'em.
  double PASMAX_OM = 0;      ///< The same for Omaha.
  int xp_PLAYGAME = 0;       ///< Base experience for a scored game.
  int xp_TODAYCHAMPION = 0;  ///< Base experience for being the champion.
  int xp_BYC_BEAT = 0;       ///< Base experience for beating yesterday's champion.

  int PUBRATE = 5;                       ///< Minutes between two interstitials; the server may set 0.
  std::vector<std::string> TABCERTFIED;  ///< The codes of the certified players.

  bool gOffLine = false;          ///< The application is out of date, and stays offline for the run.
  bool IsConnect = false;         ///< The connection is usable.
  bool OrvelConnectDone = false;  ///< A sign-in has succeeded in this run.

  std::string UserName;  ///< The nickname; empty until the server has given it.
  int UserAvatar = art::kDefaultAvatar;

  LeaderboardCache gLeaderBoards;
  std::optional<BoardCode> CurrentLeaderBoardShow;  ///< The board that the ranking panel shows.
  std::string gCurrentSaveGameId;                   ///< The id of the last uploaded game record.
  int TodaySeed = 0;                                ///< The seed of the game of the day; 0 when none is known.
  WallTime GameOfTheDayEnds;

  SeededGenerator generator;  ///< Belongs to the scored game that seeded it last, and draws only its deals.
  const std::vector<std::string> oTableAvatarName = art::initPlayerName();  ///< Entry n - 1 names avatar n.
};

}  // namespace talvocar
