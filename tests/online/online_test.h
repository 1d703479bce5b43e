#pragma once

#include <nlohmann/json.hpp>

#include "online/web.h"
#include "support/app_test.h"
#include "support/tampering.h"
#include "support/wire_player.h"

namespace talvocar {

class OnlineTest : public AppTest {
 protected:
  OnlineTest() { transport = &server; }

  O_WEB& web() const { return *app().iO_WEB; }

  /// What has been sent since the last call, once everything has settled.
  std::vector<std::string> Sent() {
    Wait(2s);
    return std::exchange(server.sent, {});
  }

  /// Starts the application and leaves its alerts alone.
  void Launch(Seconds wait = 2s) {
    server.sent.clear();
    headless.Start(store, *transport, settings);
    Wait(wait);
  }

  /// Answers the top-most alert and returns its text; "" if there is none.
  std::string TakeAlert() {
    if (!Shows("O_ALERT")) return "";
    std::string text = TextAt("O_ALERT/LEBELLE");
    Tap("O_ALERT/O_BTN_YES");
    return text;
  }

  bool OnMenu() const { return Shows("BTN_P_1") && !Shows("O_WAIT_OBJ"); }

  WirePlayer Stranger(const std::string& code) { return {WirePlayer::Through(embedded), "stranger " + code, code}; }

  void EnterNickname(const std::string& name) {
    Tap("O_WEB_LOGIN/NAME");
    stage().Type(std::string(20, '\b') + name);
  }

  Tampering server{embedded};
};

}  // namespace talvocar
