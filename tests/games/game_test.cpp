/*
 * Takes the application into a scored game by tapping through its menu and hub, while the
 * transport under it notes what is posted. Scores and uploads are noted and still go on to the
 * back-end; only a duel's start request can be answered here, from the champion that a test has
 * set. A test opens the hub first, then starts a mode, and from then on reads the wire.
 */
#include "games/game_test.h"

#include <nlohmann/json.hpp>

#include "platform/json_text.h"

namespace talvocar {
namespace {

// Wraps the recording as a granted start permission, in the nesting that the application reads
// from its server.
std::string DuelAgainst(const GameWire::Recording& game) {
  const Json champion = {
      {"DATA", game.rows}, {"SEED", game.seed}, {"NAME", "RIVER RAT"}, {"AVATAR", 22}, {"PLAYER_CODE", "RR11R"}};
  const Json result = {{"status", kStatusOk}, {"YES", true}, {"BYCDATA", Json::array({Json{{"data", champion}}})}};
  return DumpJson({{"status", kStatusOk}, {"data", {{"response", result}}}});
}

}  // namespace

void GameWire::Post(const WireRequest& request, Done done) {
  const Json body = ParseJson(request.body).value();
  if (request.path.ends_with("PUSHLEADERBOARD")) {
    scores.push_back(TextOf(body.at("LB_CODE")) + " " + std::to_string(IntOf(body.at("SCORE"))));
  } else if (request.path.ends_with("SAVEPARTIE")) {
    uploads.push_back({IntOf(body.at("SEED")), TextOf(body.at("DATA"))});
  } else if (champion && request.path.ends_with("TOUCHESTART") && body.at("GAME") == "2") {
    return done({kStatusOk, DuelAgainst(*champion)});
  }
  backend_.Post(request, std::move(done));
}

void GameTest::OpenHub(std::string_view button) {
  Start();
  OpenModule(button);
  Wait(2s);
}

void GameTest::ChooseMode(PlayMode mode) {
  Tap("dRB_NBHAND_" + std::to_string(static_cast<int>(mode)));
  Wait(2s);
}

void GameTest::StartGame(PlayMode mode) {
  ChooseMode(mode);
  Tap("start_area/START");
  // Steps of 10 ms, for 1 s at most, stop close to the moment of opening, from which the tests
  // count their times.
  for (int step = 0; step < 100 && !Shows("GAME_SCORE"); ++step) Wait(10ms);
  At("GAME_SCORE");
  // A duel or a game of the day has already registered its attempt with a post, which the tests do
  // not want to see.
  wire.scores.clear();
}

}  // namespace talvocar
