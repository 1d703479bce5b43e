#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "online/web.h"
#include "support/app_test.h"
#include "support/wire_player.h"

namespace talvocar {

/// Passes requests on to a real back-end and notes them, but lets a test answer some itself.
class Tampering : public Transport {
 public:
  /// Nothing stands for a server that never answers.
  using Answer = std::optional<WireAnswer>;

  explicit Tampering(Transport& real) : real_(real) {}

  static Answer Result(const Json& result) {
    return WireAnswer{200, Json{{"status", 200}, {"data", {{"response", result}}}}.dump()};
  }
  static Answer Error() { return WireAnswer{500, ""}; }

  void Post(const WireRequest& request, Done done) override {
    const std::string name = request.path.substr(request.path.rfind('/') + 1);
    sent.push_back(name);
    last[name] = Json::parse(request.body);
    const auto forced = answers.find(name);
    if (forced == answers.end()) return real_.Post(request, std::move(done));
    if (forced->second) done(*forced->second);
  }

  std::map<std::string, Answer> answers;  ///< By script, or "sign-in".
  std::vector<std::string> sent;
  std::map<std::string, Json> last;  ///< The latest request of each script.

 private:
  Transport& real_;
};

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
