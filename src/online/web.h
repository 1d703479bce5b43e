#pragma once

#include <functional>
#include <string>

#include "online/boards.h"
#include "online/champion.h"
#include "platform/backend_client.h"
#include "platform/runtime.h"
#include "stage/node.h"

namespace talvocar {

class Hub;
class O_APP;

/// The online component: the one connection with the back-end. It is never seen.
///
/// A request made without a connection is lost; that, like an error answer, starts a new sign-in. Answers come through
/// the pump, may hold anything, and skip the screens that have closed meanwhile.
class O_WEB : public Node {
 public:
  explicit O_WEB(O_APP& app);

  /// Starts the first sign-in, whose outcome opens the main menu.
  void Open();

  // The account.

  /// Sends the account's name, avatar and level.
  void OrvelMajUserInfos();
  /// Asks whether a nickname is free, and tells the profile screen.
  void TestSiNomUtilise(const std::string& nickname);

  // Boards and play.

  /// Posts a score, with the id of its recorded game if there is one.
  void SaveScoreLeaderBoard(BoardCode code, int score, const std::string& record_id = {});
  /// Posts the opening score of a duel, and tells the hub whether it was registered.
  void SaveScoreLeaderBoardBeatYesterday(BoardCode code, int score);
  /// The same for the game of the day.
  void SaveScoreLeaderBoardGameOfTheDay(BoardCode code, int score);
  /// Posts the local best of that game, which may have been reached offline, to its all-time board.
  void ConsolidationScores(Selector selector);
  /// Fetches a board into the cache, and tells the hub.
  void GetLeaderboardTop5(BoardCode code);
  /// Asks whether a duel or a game of the day may start, and tells the hub.
  void GestionToucheStart(Game game, PlayMode mode, BoardCode today);
  /// Fetches the day's seed and its end, and tells the hub.
  void GetGameTimer();
  /// Uploads a recorded game under its `RecordId`.
  void SaveWebPartie(Game game, const GameRecord& rows, WallTime uploaded, int score, int seed);

 private:
  using Success = BackendClient::Success;
  using Failure = BackendClient::Failure;

  // The connection (web.cpp).

  /// The first sign-in.
  void OrvelConnect();
  /// Signs in again, unless that has been tried too often in a row.
  void OrvelReconnect();
  void SignIn(Success success, Action failure);
  /// The pump.
  void OnUpdate();
  /// The first sign-in has succeeded.
  void SuccessCallback(const Json& data);
  /// The first sign-in has failed.
  void ErrorCallback();
  void GiveUp();
  /// The no-internet alert, once a run.
  void FncAlertNoWeb();
  /// Fetches the server settings, then goes on to the account.
  void CheckVersion();
  void OnServerSettings(const Json& settings);
  /// Tells the player that the application is out of date.
  void AppUpToDate();
  void OpenMenu();
  void SetConnected();

  /// Runs a script whatever `IsConnect` says. A new sign-in follows `failure`.
  void Send(const char* script, const Json& request, Success success = {}, Failure failure = {});
  /// Without a connection it sends nothing and fails at once.
  void SendIfConnected(const char* script, const Json& request, Success success = {}, Failure failure = {});

  // The account (web_account.cpp).

  /// Makes the account, under the stored code if there is one and it is free.
  void CreateNewUserCode();
  /// Tries that code, then others, until one is free.
  void OrvelTestIfCodePlayerExist(const std::string& code, int tries_left);
  /// Makes the account record under a guest name.
  void OrvelCreateNewUser();
  /// Fetches the player's name and avatar.
  void OrvelCurUserGetInfo();
  void TakeAccount(const Json& fields);

  // Boards and play (web_play.cpp).

  Json PlayerInfo(const std::string& record_id) const;
  void RegisterStart(BoardCode code, int score, void (Hub::*report)(bool));
  void OnStartAnswer(Game game, PlayMode mode, const Json& answer);
  void GiveChampionBonus(Game game, const std::string& date);

  O_APP& fg;
  BackendClient client_;
  bool signing_in_ = false;
  bool delivering_ = false;  ///< The pump is running a handler.
  int retries_ = 0;  ///< Sign-ins that answers have set off since the player or a screen last asked for anything.
  Ticks opened_at_{};
  bool menu_opened_ = false;
  bool making_account_ = false;
  bool AlertNoWeb = false;           ///< The no-internet alert has been shown.
  int NBCHECKVERSION = 0;            ///< Boards fetched since they last set off a version check.
  std::string UserFriends = "null";  ///< The account's `FRIENDS` as JSON text; only ever sent back.
};

}  // namespace talvocar
