// The part of the online component that serves the scored games.

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "online/answers.h"
#include "online/game_record.h"
#include "online/web.h"
#include "platform/json_text.h"

namespace talvocar {
namespace {

// The counter is raised before it is compared, so from 0 ten fetches pass and the eleventh makes
// the check.
constexpr int kFetchesBetweenVersionChecks = 10;

// Answers arrive later, when the hub may have closed. The pointer is therefore read at the moment
// of the report, and a report without a hub is dropped.
template <class Operation, class... Arguments>
void TellHub(O_APP& app, Operation operation, const Arguments&... arguments) {
  if (app.iO_MENU_DEALER_GAME != nullptr) (app.iO_MENU_DEALER_GAME->*operation)(arguments...);
}

// Returns a reference into `saved`, so that the caller can read the old date and store the new one
// in one step. The last game leaves the switch for the final return, which gives every path a
// reference.
std::optional<std::string>& LastBonusDate(SavedState& saved, Game game) {
  switch (game) {
    case Game::kDealerHoldem:
      return saved.ChampionCongratsHE;
    case Game::kDealerOmaha:
      return saved.ChampionCongratsOM;
    case Game::kNuts:
      return saved.ChampionCongratsNUTS;
    case Game::kPatienceClassic:
      return saved.ChampionCongratsSOLO1;
    case Game::kPatienceReplace:
      break;
  }
  return saved.ChampionCongratsSOLO2;
}

}  // namespace

Json O_WEB::PlayerInfo(const std::string& record_id) const {
  return {{"USER_DBKEY", fg.USER_DBKEY.value_or("")},
          {"PLAYER_CODE", fg.USER_LOGIN},
          {"PLAYER_ID", fg.USER_ID},
          {"CODE_PARTIE", record_id}};
}

// Extends the common player fields with play counts and versions. It passes no handlers, so the
// hub is not told how the sending ended.
void O_WEB::SaveScoreLeaderBoard(BoardCode code, int score, const std::string& record_id) {
  Json player = PlayerInfo(record_id);
  player.update({{"NB_PLAY_HE", fg.NbPartiesPlayedHE},
                 {"NB_PLAY_OM", fg.NbPartiesPlayedOM},
                 {"VERSION", fg.cVersion},
                 {"SYSTEM", fg.device().runtime.VersionText()}});
  SendIfConnected("PUSHLEADERBOARD", {{"LB_CODE", code.Text()}, {"PLAYER_INFO", player}, {"SCORE", score}});
}

void O_WEB::SaveScoreLeaderBoardBeatYesterday(BoardCode code, int score) {
  RegisterStart(code, score, &Hub::RetourValidStartBeatYesterday);
}

void O_WEB::SaveScoreLeaderBoardGameOfTheDay(BoardCode code, int score) {
  RegisterStart(code, score, &Hub::RetourValidStartGameOfTheDay);
}

// Both start boards share this path and differ only in the hub method that hears the result. Any
// answer counts as true, whatever it holds, and a failure as false.
void O_WEB::RegisterStart(BoardCode code, int score, void (Hub::*report)(bool)) {
  SendIfConnected(
      "PUSHLEADERBOARD", {{"LB_CODE", code.Text()}, {"PLAYER_INFO", PlayerInfo("")}, {"SCORE", score}},
      [this, report](const Json& /*answer*/) { TellHub(fg, report, true); },
      [this, report](int /*status*/) { TellHub(fg, report, false); });
}

// Sends the stored best of a game again to its all-time board. A best of 0 counts as no score and
// is not sent, nor is anything for a selector that names no game.
void O_WEB::ConsolidationScores(Selector selector) {
  const std::optional<Game> game = GameOf(selector);
  if (!fg.IsConnect || !game) return;
  if (const int best = fg.gBestScoresObject[*game]; best != 0) SaveScoreLeaderBoard({*game, Board::kAllTime}, best);
}

void O_WEB::GetLeaderboardTop5(BoardCode code) {
  if (++NBCHECKVERSION > kFetchesBetweenVersionChecks) {
    NBCHECKVERSION = 0;
    CheckVersion();
  }
  SendIfConnected(
      "GETLEADERBOARD", {{"LB_CODE", code.Text()}, {"PLAYER_CODE", fg.USER_LOGIN}, {"PLAYER_ID", fg.USER_ID}},
      [this, code](const Json& answer) {
        // The hub receives only the code of the board, so the rows have to be in place before it
        // is told.
        fg.gLeaderBoards.Keep(code, ReadLeaderboard(answer));
        TellHub(fg, &Hub::AfficheTop5, code);
      },
      [this](int /*status*/) {
        // One failed fetch takes the whole application offline and fails all the boards, not just
        // the one asked for.
        fg.IsConnect = false;
        fg.gLeaderBoards.FailAll();
        TellHub(fg, &Hub::ClearRanking);
      });
}

// Ends in one of three ways: an accepted answer brings the hub a permission, a refused one reports
// no web but leaves the connection on, and a failed call also goes offline and clears the ranking.
// The codes travel as text, so Omaha against the dealer is "13".
void O_WEB::GestionToucheStart(Game game, PlayMode mode, BoardCode today) {
  const Json request = {
      {"CODE", GameCodeOf(game)}, {"GAME", std::to_string(static_cast<int>(mode))}, {"CODELB", today.Text()}};
  SendIfConnected(
      "TOUCHESTART", request, [this, game, mode](const Json& answer) { OnStartAnswer(game, mode, answer); },
      [this](int /*status*/) {
        fg.IsConnect = false;
        TellHub(fg, &Hub::RetourGestionToucheStartNoWeb);
        TellHub(fg, &Hub::ClearRanking);
      });
}

void O_WEB::OnStartAnswer(Game game, PlayMode mode, const Json& answer) {
  if (Field(answer, "status") != kStatusOk) return TellHub(fg, &Hub::RetourGestionToucheStartNoWeb);
  const StartPermission permission = ReadStartPermission(answer, game, mode);
  // Without the test for an empty login, a player who has none would match a champion row whose
  // code is empty too.
  if (permission.champion && !fg.USER_LOGIN.empty() && permission.champion->PLAYER_CODE == fg.USER_LOGIN) {
    GiveChampionBonus(game, ReadChampionDate(answer));
  }
  TellHub(fg, &Hub::RetourGestionToucheStart, permission);
}

void O_WEB::GiveChampionBonus(Game game, const std::string& date) {
  // Only an open hub awards experience, and the congratulation must not cover a game whose clock runs. Otherwise the
  // bonus waits for the next answer.
  const Hub* hub = fg.iO_MENU_DEALER_GAME;
  if (hub == nullptr || !hub->visible() || hub->GAMEISON()) return;
  // Stores the date and compares the one it replaces, so a second answer with the same date gives
  // nothing. This must stay below the check of the hub: a date stored before a postponed bonus
  // would make the next answer look paid. A game with no date yet never compares equal.
  if (std::exchange(LastBonusDate(fg, game), date) == date) return;
  fg.AddXp(XpKind::TODAYCHAMPION);
  fg.SaveUserId();
  fg.NextLevel(Congratulation::kTodaysChampion);
}

void O_WEB::GetGameTimer() {
  // Clears the old seed before asking, so that it cannot pass for the current one while the answer
  // is on its way. Offline the seed stays. An answer without a usable seed leaves 0 as well.
  if (fg.IsConnect) fg.TodaySeed = 0;
  SendIfConnected("GETSEED", Json::object(), [this](const Json& answer) {
    fg.TodaySeed = IntOf(Field(answer, "SEED_VAL"));
    fg.GameOfTheDayEnds = TimeOf(Field(answer, "SEED_TIME"));
    TellHub(fg, &Hub::RetourLoadTimer);
  });
}

// The same `uploaded` goes into the record id and into DATE, as milliseconds since the epoch, so
// the two agree. The date and the number of rows are sent as text, the score and the seed as
// numbers.
void O_WEB::SaveWebPartie(Game game, const GameRecord& rows, WallTime uploaded, int score, int seed) {
  SendIfConnected("SAVEPARTIE", {{"CODEPARTIE", RecordId(game, fg.USER_LOGIN, uploaded)},
                                 {"DATA", EncodeGameRecord(rows)},
                                 {"PLAYER_ID", fg.USER_ID},
                                 {"PLAYER_CODE", fg.USER_LOGIN},
                                 {"GAMECODE", GameCodeOf(game)},
                                 {"DATE", std::to_string(uploaded.time_since_epoch().count())},
                                 {"NBMAINS", std::to_string(rows.size())},
                                 {"SCORE", score},
                                 {"SEED", seed}});
}

}  // namespace talvocar
