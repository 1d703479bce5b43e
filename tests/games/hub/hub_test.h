#pragma once

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "support/app_test.h"
#include "support/tampering.h"

namespace talvocar {

/// The hub, on the embedded back-end except where a test scripts an answer.
class HubTest : public AppTest {
 protected:
  static constexpr Seconds kAnswers = 0.5s;  ///< Enough for a few exchanges and the countdown's first tick.

  HubTest() {
    transport = &server;
    Start();
  }

  void OpenHub(std::string_view button = "BTN_P_1") {
    OpenModule(button);
    Wait(kAnswers);
  }
  void Choose(std::string_view path) {
    Tap(path);
    Wait(kAnswers);
  }

  void Script(const std::string& name, const Json& result) { server.answers[name] = Tampering::Result(result); }

  /// A start permission for a duel.
  static Json Duel(const std::string& record, int seed, int avatar = 35) {
    const Json champion = {{"DATA", record}, {"SEED", seed},           {"AVATAR", avatar},
                           {"NAME", "ACE"},  {"PLAYER_CODE", "ZZ99Z"}, {"DATE", "1"}};
    return {{"status", 200}, {"YES", true}, {"BYCDATA", Json::array({Json{{"data", champion}}})}};
  }

  Tampering server{embedded};
};

}  // namespace talvocar
