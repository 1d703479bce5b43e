/*
 * Defines the fuzz targets, each a function that takes arbitrary text together with samples of
 * well-formed or borderline input. Four of them feed the text to the application or its settings:
 * as stored records, as a settings file, as a game record and as answers from the back-end. The
 * other two drive the server's request handling and its reading of request heads, and throw when a
 * result breaks their rules. The application runs inside a World, where a run prepares the data,
 * starts, follows a fixed route and then taps at random.
 */
#include "stress/fuzz_targets.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "backend/backend.h"
#include "backend/http_head.h"
#include "platform/json_text.h"
#include "pushfold/trainer_record.h"
#include "stress/world.h"

namespace talvocar::stress {
namespace {

using Samples = std::vector<std::string>;

// Text that does not parse becomes null, which the callers turn away because it is not an object.
Json Parsed(const std::string& input) { return ParseJson(input).value_or(nullptr); }

/// Answers each script that `results` names with that result.
World::Meddler AnsweringWith(const Json& results) {
  // The lambda keeps its own copy of the results, since it is called long after this function has
  // returned. A script they do not name passes its answer on unchanged.
  return [results](const std::string& script, WireAnswer answer, const Transport::Done& done) {
    const Json& result = Field(results, script);
    if (!result.is_null()) answer = {200, DumpJson({{"status", 200}, {"data", {{"response", result}}}})};
    done(std::move(answer));
  };
}

void PlayAtRandom(World& world, int taps) {
  for (int tap = 0; tap < taps; ++tap) {
    // Short and long waits take turns, so taps arrive both soon after a change and well after it.
    world.Wait(tap % 2 == 0 ? 1s : 6s);
    world.TapAtRandom();
  }
  world.Paint();
  world.ReturnToMenu();
}

// Stores: one record serves as all three, since no two share a key.

void RunStores(const std::string& input) {
  const Json record = Parsed(input);
  if (!record.is_object()) return;
  World world(1);
  // The records must be in place before Start so that the application meets them from the
  // beginning.
  for (const char* name : {"TALVOCAR", "TALVOCAR_M", "MURDELIX"}) world.store.Write(name, record);
  world.Start();
  // The keys present choose the route, so that the screens visited are those that use the data.
  // TableStatsSession is looked for first.
  if (record.contains("TableStatsSession")) {
    world.Follow({"bWORK", "BTN_W_3", "Stats", "BACK", "dRB_CUSTOM", "BACK", "START"});
  } else if (record.contains("gODDS_SaveHand")) {
    world.Follow({"bWORK", "BTN_W_5", "BT_LOAD", "O_SLOT_1"});
  } else {
    world.Follow({"bPLAY", "BTN_P_1", "START"});
  }
  PlayAtRandom(world, 6);
}

Samples StoreSamples() {
  SavedState saved{.USER_LOGIN = "AB12C", .USER_ID = "id", .gExperienceObject = {3, 999}, .TABEXCLU = {1, 2}};
  saved.gODDS_SaveHand[2][0] = {{{{13, 12}, {26, 25}, {}}}, {5, 6, 7, 8}, {9}};
  const Json with_tables = SavedStateToJson(saved);
  Json account = with_tables;
  // Without the saved hands this sample takes the last route, into a game, instead of the one that
  // loads a hand.
  account.erase("gODDS_SaveHand");
  account["Mode"] = 1;
  const Json trainer = ToJson(pushfold::TrainerRecord{});
  Json small_trainer = trainer;
  // The trainer's route depends on TableStatsSession, so this much shorter sample still takes it.
  small_trainer.erase("TableStats");
  return {with_tables.dump(), account.dump(), trainer.dump(), small_trainer.dump()};
}

// Settings.

void RunSettings(const std::string& input) {
  Settings settings;
  ApplySettingsFile(input, settings);
  // The same text then serves as the value of whichever variable is asked for, on top of what the
  // file has set.
  ApplyEnvironment([&input](const std::string& /*name*/) { return input; }, settings);
}

Samples SettingsSamples() { return {"# ours\nserver_url = https://example.org\napp_id=a\r\nads_ios_app_id = b\n"}; }

// Game records: the number of the game's button, the seed, then the record's text, played as a duel.

void RunRecord(const std::string& input) {
  const std::size_t rows = input.find('[');
  // The first character must be a digit from 1 to 5. That also rules out a bracket at position 0,
  // so the length `rows - 1` below cannot wrap round.
  if (rows == std::string::npos || input[0] < '1' || input[0] > '5') return;
  const Json champion = {
      {"DATA", input.substr(rows)}, {"SEED", input.substr(1, rows - 1)}, {"NAME", "RAT"}, {"PLAYER_CODE", "ZZ99Z"}};
  World world(1);
  world.meddler = AnsweringWith({{"TOUCHESTART", {{"status", 200}, {"BYCDATA", {{{"data", champion}}}}}}});
  world.Start();
  world.Follow({"BTN_P_" + input.substr(0, 1), "dRB_NBHAND_2", "START"});
  // Games 4 and 5 get 120 taps, which with the waits comes to 420 s of play, against 56 s for the
  // others.
  PlayAtRandom(world, input[0] >= '4' ? 120 : 16);
}

Samples RecordSamples() {
  const std::string patience = "[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25][2,7,7,22,52]";
  return {"1 1000[2,1,0.5][3,2,0.5][4,-1,-1]", "2 90000[4,4,0.25][2,1,99]", "3 1000[6,0.5,1,2,3,4,5][6,-1,]",
          "4 1000" + patience, "5 4321" + patience};
}

// The back-end's answers: a record of results by script.

void RunAnswers(const std::string& input) {
  const Json results = Parsed(input);
  if (!results.is_object()) return;
  World world(1);
  // Set before the first Start, so that the requests made while starting are answered from the
  // input too.
  world.meddler = AnsweringWith(results);
  world.Start();
  world.Start();  // now as a known player
  world.Follow({"O_BTN_YES", "AVATAR_P", "dAVATAR", "CLOSE_avatar", "dOK", "BTN_P_1", "dRB_LB_2", "dRB_NBHAND_2",
                "O_BTN_YES", "dRB_NBHAND_3", "START"});
  PlayAtRandom(world, 10);
}

Samples AnswerSamples() {
  return {
      R"({"GETVERSION":{"TESTVERSION":"OUI","VERSION":"1","TABEXCLU":[1,2],"TABSWITCH":[17,250],"TABCERTFIED":["AB12C"],
          "MAXSPEED_HE":"8","PASMAX_HE":0.7,"PUBRATE":5,"XP_PARAM":"1,50,25","SYSMESSAGE":"Hello"}})",
      R"({"USERIDEXIST":{"IfExist":0},"USERCREATENEW":{"data":{"entityId":"e"}},
          "USERGETINFO":{"data":{"data":{"NAME":"RAT","AVATAR":"17","FRIENDS":[1]}}}})",
      R"({"GETLEADERBOARD":{"TAB":[["AB12C","RAT",17,900,{"LV_1":2}],["CD34E","NIT",3,5,{}]],
          "PLAYERSCORE":[{"rank":37,"score":4}]},"GETSEED":{"SEED_VAL":4321,"SEED_TIME":1740873600000}})",
      R"({"TOUCHESTART":{"status":200,"YES":true,"RETTEXTE":"No","SEED":4321,"BYCDATA":[{"data":
          {"DATA":"[2,1,3]","AVATAR":17,"NAME":"RAT","SEED":1000,"PLAYER_CODE":"AB12C","DATE":"1"}}]}})",
  };
}

// Requests to the server: the path, a blank, then the body, from a player with an account.

void RunRequest(const std::string& input) {
  Chance chance(1);
  // The clock stands still at one moment, so the time cannot make two runs of the same input
  // differ.
  backend::Backend server(
      {}, [] { return WallTime(1'740'830'400'000ms); }, chance);
  const WireAnswer signed_in = server.Handle({"/v1/sign-in", "", R"({"anonymousId":"the player's own id"})"});
  const std::string token = Json::parse(signed_in.body).at("data").at("token");
  // Gives the signed-in player an account, so that the request under test can get past the
  // scripts' need for one.
  server.Handle({"/v1/scripts/USERCREATENEW", token, R"({"CODE":"AB12C","NAME":"RAT","LEVEL":{"LV_1":0,"XP_1":0}})"});

  // Without a blank the whole input is the path and the body is empty. Otherwise the body keeps
  // the blank in front, which JSON allows.
  const std::size_t blank = std::min(input.find(' '), input.size());
  const WireAnswer answer = server.Handle({input.substr(0, blank), token, input.substr(blank)});
  // The answer must be JSON that repeats its own status, and must not be a server error. A body
  // that does not parse throws by itself.
  if (answer.status >= 500 || Json::parse(answer.body).at("status") != answer.status) {
    throw std::runtime_error("not a proper answer: " + answer.body);
  }
}

Samples RequestSamples() {
  return {
      R"(/v1/sign-in {"appId":"a","secretKey":"k","anonymousId":"somebody else's id","profileId":""})",
      R"(/v1/scripts/GETVERSION {})",
      R"(/v1/scripts/GETSEED {})",
      R"(/v1/scripts/USERIDEXIST {"CODE":"AB12C"})",
      R"(/v1/scripts/USERNAMEEXIST {"NAME":"RAT"})",
      R"(/v1/scripts/USERGETINFO {"ID":"x"})",
      R"(/v1/scripts/USERCREATENEW {"CODE":"CD34E","NAME":"GUEST-1500","LEVEL":{"LV_1":0,"XP_1":0}})",
      R"(/v1/scripts/USERUPDATE {"NAME":"NIT","AVATAR":"17","FRIENDS":[],"LEVEL":{"LV_1":2,"XP_1":30}})",
      R"(/v1/scripts/PUSHLEADERBOARD {"LB_CODE":"LB1123","SCORE":9,"PLAYER_INFO":{"CODE_PARTIE":"11AB12C1"}})",
      R"(/v1/scripts/GETLEADERBOARD {"LB_CODE":"LB1111"})",
      R"(/v1/scripts/TOUCHESTART {"CODE":"11","GAME":"2","CODELB":"LB1121"})",
      R"(/v1/scripts/SAVEPARTIE {"CODEPARTIE":"11AB12C1","DATA":"[2,1,3]","GAMECODE":"11","DATE":"1","NBMAINS":"1",
          "SCORE":9,"SEED":1000})",
  };
}

// Request heads, as the server reads them: a piece at a time must come to what the whole does at once.

void RunHead(const std::string& input) {
  using Outcome = backend::HeadReading::Outcome;
  const backend::HeadReading whole = backend::ReadHead(input, 0, backend::kMaxBodyBytes);
  backend::HeadReading pieces;
  // The pieces grow by one byte at first and by about an eighth later: 1, 2, 3 up to 8, then 10,
  // 12. `seen` tells the reader how much the previous call had already been given.
  for (std::size_t seen = 0, end = 1; seen < input.size() && pieces.outcome == Outcome::kIncomplete;
       seen = end, end = std::min(input.size(), end + 1 + end / 8)) {
    pieces = backend::ReadHead(std::string_view(input).substr(0, end), seen, backend::kMaxBodyBytes);
  }
  // A refusal needs a reason and a status of at least 400. Otherwise the size may exceed neither
  // the input nor the limit for heads.
  const bool sound = whole.outcome == Outcome::kRefused ? !whole.reason.empty() && whole.status >= 400
                                                        : whole.size <= std::min(input.size(), backend::kMaxHeadBytes);
  // The reason is left out of the comparison, so the two readings may word a refusal differently.
  const bool alike = pieces.outcome == whole.outcome && pieces.status == whole.status && pieces.size == whole.size;
  if (!sound || !alike) throw std::runtime_error("an unsound reading of a request head");
}

Samples HeadSamples() {
  return {
      "POST /v1/sign-in HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\n{}",
      "POST /v1/scripts/GETSEED HTTP/1.0\nAuthorization: Bearer abc\nX-Forwarded-For: 1.2.3.4, ::1\n\n",
      "POST / HTTP/1.1\r\nExpect: 100-continue\r\nConnection: close\r\nContent-Length: 300000\r\n\r\n",
      "GET / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n",
      "\r\nPOST http://x:80/v1/sign-in HTTP/1.1\r\nHost: [::1]\r\nConnection: keep-alive, close\r\n\r\n",
      "POST /" + std::string(9'000, 'a') + " HTTP/1.1\r\nHost: x\r\nX-Some: " + std::string(8'900, 'b') + "\r\n\r\n",
  };
}

}  // namespace

std::vector<FuzzTarget> FuzzTargets() {
  return {{"stores", RunStores, StoreSamples},      {"settings", RunSettings, SettingsSamples},
          {"records", RunRecord, RecordSamples},    {"answers", RunAnswers, AnswerSamples},
          {"requests", RunRequest, RequestSamples}, {"heads", RunHead, HeadSamples}};
}

}  // namespace talvocar::stress
