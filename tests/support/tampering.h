#pragma once

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json_fwd.h"
#include "platform/transport.h"

namespace talvocar {

/// Passes requests on to a real back-end and notes them, but lets a test answer some itself.
class Tampering : public Transport {
 public:
  /// Nothing stands for a server that does not answer, unless it is told to `CatchUp`.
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
    if (offline) return done({});
    const auto forced = answers.find(name);
    if (forced == answers.end()) return real_.Post(request, std::move(done));
    if (forced->second) return done(*forced->second);
    unanswered_.emplace_back(request, std::move(done));
  }

  /// Lets the real back-end answer what was left unanswered.
  void CatchUp() {
    for (auto& [request, done] : std::exchange(unanswered_, {})) real_.Post(request, std::move(done));
  }
  int TimesSent(const std::string& name) const { return static_cast<int>(std::ranges::count(sent, name)); }

  std::map<std::string, Answer> answers;  ///< By script, or "sign-in".
  bool offline = false;
  std::vector<std::string> sent;
  std::map<std::string, Json> last;  ///< The latest request of each script.

 private:
  Transport& real_;
  std::vector<std::pair<WireRequest, Done>> unanswered_;
};

}  // namespace talvocar
