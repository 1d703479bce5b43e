/*
 * Builds requests as plain JSON and hands them to a `Send` function, so the player does not depend
 * on how they travel. The constructor signs in, and the token it gets goes with each later script.
 * `Post` returns the whole answer, refusals included, while `Run` expects success and unwraps the
 * result.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/json_fwd.h"
#include "platform/transport.h"

namespace talvocar {

/// A player who speaks the wire form by hand.
class WirePlayer {
 public:
  using Send = std::function<WireAnswer(const WireRequest&)>;

  /// Signs in, and makes an account under `code` unless that is empty.
  WirePlayer(Send send, const std::string& anonymous_id, const std::string& code = "") : send_(std::move(send)) {
    // The application id and key are those that `ServerProcess` starts its server with.
    const Json keys = {{"appId", "app"}, {"secretKey", "key"}, {"anonymousId", anonymous_id}, {"profileId", ""}};
    // Sign-in itself goes without a token. If it is refused, the parsing or `at` throws, and no
    // player is made.
    token = Json::parse(send_({"/v1/sign-in", "", keys.dump()}).body).at("data").at("token");
    // Has to follow the sign-in, because `Run` sends the token. Without a code `entity_id` stays
    // empty.
    if (!code.empty()) entity_id = Run("USERCREATENEW", Account(code, "GUEST-1500")).at("data").at("entityId");
  }

  /// For a transport that answers during the call.
  static Send Through(Transport& transport) {
    // Keeps a reference, so the transport must outlive the returned function.
    return [&transport](const WireRequest& request) {
      WireAnswer answer;
      transport.Post(request, [&](WireAnswer given) { answer = std::move(given); });
      return answer;
    };
  }

  static Json Account(const std::string& code, const std::string& name) {
    return {{"CODE", code}, {"NAME", name}, {"AVATAR", "17"}, {"LEVEL", {{"LV_1", 2}, {"XP_1", 30}}}};
  }
  static Json Score(const std::string& board, int score, const std::string& record_id = "") {
    return {{"LB_CODE", board}, {"SCORE", score}, {"PLAYER_INFO", {{"CODE_PARTIE", record_id}}}};
  }
  static Json Record(const std::string& record_id, const std::string& data, const std::string& game = "11") {
    return {{"CODEPARTIE", record_id}, {"DATA", data}, {"GAMECODE", game}, {"DATE", "1234"},
            {"NBMAINS", "1"},          {"SCORE", 1},   {"SEED", 4321}};
  }

  WireAnswer Post(const std::string& script, const Json& request) const {
    return send_({"/v1/scripts/" + script, token, request.dump()});
  }

  /// The result of a script that must succeed.
  Json Run(const std::string& script, const Json& request = Json::object()) const {
    const WireAnswer answer = Post(script, request);
    // An `ASSERT_EQ` cannot stand in a function that returns a value. After a failure here the
    // next line still runs, and throws if the body holds no result.
    EXPECT_EQ(answer.status, 200) << script << ' ' << answer.body;
    return Json::parse(answer.body).at("data").at("response");
  }

  void Push(const std::string& board, int score, const std::string& record_id = "") const {
    Run("PUSHLEADERBOARD", Score(board, score, record_id));
  }
  Json Board(const std::string& board) const { return Run("GETLEADERBOARD", {{"LB_CODE", board}}); }
  Json AskToStart(const std::string& game, const std::string& mode) const {
    // Game "11" in mode "2" asks for the board "LB1121".
    return Run("TOUCHESTART", {{"CODE", game}, {"GAME", mode}, {"CODELB", "LB" + game + mode + "1"}});
  }

  std::string token;
  std::string entity_id;

 private:
  Send send_;
};

}  // namespace talvocar
