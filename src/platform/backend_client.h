#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/json_fwd.h"
#include "platform/transport.h"

namespace talvocar {

/// What an installation shows a server in order to sign its players in. The embedded back-end asks for neither.
struct BackendKeys {
  std::string app_id;
  std::string secret_key;
};

/// The client of the back-end: signs in and runs cloud scripts. Every call ends in exactly one of its two handlers,
/// and handlers run only inside `DeliverAnswers`.
class BackendClient {
 public:
  /// Receives the `data` of a sign-in, or the result of a script. It may hold anything.
  using Success = std::function<void(const Json& result)>;
  /// Receives the HTTP status; 0 when no answer came or it made no sense.
  using Failure = std::function<void(int status)>;

  /// A call that has waited this long fails, and its answer is dropped if it still comes.
  static constexpr std::chrono::seconds kPatience{8};

  explicit BackendClient(Transport& transport, BackendKeys keys = {});

  /// The next sign-in uses this identity.
  void RestoreIdentity(std::string profile_id, std::string anonymous_id);
  /// The next sign-in uses a new identity.
  void GenerateAnonymousId();
  const std::string& anonymous_id() const { return anonymous_id_; }

  /// Signs in anonymously. The back-end makes a profile for an identity that it has not seen.
  void SignIn(Success success, Failure failure);
  /// A script whose token has expired is run once more after a new sign-in under the same identity, and only that
  /// second answer reaches the handlers.
  void RunScript(const std::string& name, const Json& request, Success success, Failure failure);

  /// Runs the handlers of the answers that have arrived, in arrival order. `elapsed` is the time since the last call.
  /// The answers to calls that these handlers make wait for the next delivery.
  void DeliverAnswers(std::chrono::milliseconds elapsed);

 private:
  struct Call {
    Success success;
    Failure failure;
    std::chrono::milliseconds deadline;
  };
  struct Arrival {
    int call;
    WireAnswer answer;
  };

  /// Another sign-in that a refused script waits for.
  struct Renewal {
    std::function<void()> retry;
    Failure failure;
  };

  void Send(const WireRequest& request, Success success, Failure failure);
  void SendScript(WireRequest request, Success success, Failure failure, bool may_renew);
  /// Signs in again unless a sign-in since `stale_token` has already brought a new token, or is under way.
  void RenewToken(const std::string& stale_token, Renewal renewal);
  void Deliver(const Arrival& arrival);

  Transport& transport_;
  BackendKeys keys_;
  std::string profile_id_;
  std::string anonymous_id_;
  std::string token_;
  std::chrono::milliseconds clock_{0};
  int calls_made_ = 0;
  std::map<int, Call> calls_;
  std::vector<Renewal> renewals_;  ///< Waiting for the sign-in under way.
  /// Shared with the transport, which may answer after the client is gone.
  std::shared_ptr<std::deque<Arrival>> inbox_ = std::make_shared<std::deque<Arrival>>();
};

}  // namespace talvocar
