/*
 * Gives each call a number, its two handlers and a deadline, and posts it. The transport only adds
 * answers to the inbox; `DeliverAnswers` later matches them to the waiting calls by number.
 * Scripts pass through a further layer that signs in again when their token is refused.
 */
#include "platform/backend_client.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/json_text.h"
#include "platform/secrets.h"

namespace talvocar {

BackendClient::BackendClient(Transport& transport, BackendKeys keys) : transport_(transport), keys_(std::move(keys)) {}

void BackendClient::RestoreIdentity(std::string profile_id, std::string anonymous_id) {
  profile_id_ = std::move(profile_id);
  anonymous_id_ = std::move(anonymous_id);
}

void BackendClient::GenerateAnonymousId() { RestoreIdentity("", RandomUuid()); }

void BackendClient::SignIn(Success success, Failure failure) {
  const Json request = {{"appId", keys_.app_id},
                        {"secretKey", keys_.secret_key},
                        {"anonymousId", anonymous_id_},
                        {"profileId", profile_id_}};
  auto keep_token = [this, success = std::move(success), failure](const Json& data) {
    const std::string token = TextOf(Field(data, "token"));
    // An answer without a token counts as a failure and leaves the old token. A good one is stored
    // before `success` runs, because the waiting scripts read it when they are sent again.
    if (token.empty()) return failure(0);
    token_ = token;
    success(data);
  };
  Send({.path = std::string(kSignInPath), .body = DumpJson(request)}, std::move(keep_token), std::move(failure));
}

void BackendClient::RunScript(const std::string& name, const Json& request, Success success, Failure failure) {
  auto unwrap = [success = std::move(success)](const Json& data) { success(Field(data, "response")); };
  SendScript({.path = std::string(kScriptsPath) + name, .body = DumpJson(request)}, std::move(unwrap),
             std::move(failure), true);
}

void BackendClient::SendScript(WireRequest request, Success success, Failure failure, bool may_renew) {
  // Each sending takes the current token, and the copy kept in `renew` remembers which one was
  // refused.
  request.token = token_;
  // The second sending hands its failure straight to the caller, so a repeated refusal cannot
  // loop.
  if (!may_renew) return Send(request, std::move(success), std::move(failure));
  auto renew = [this, request, success, failure](int status) {
    if (status != kStatusUnauthorised) return failure(status);
    RenewToken(request.token,
               {[this, request, success, failure] { SendScript(request, success, failure, false); }, failure});
  };
  Send(request, std::move(success), std::move(renew));
}

void BackendClient::RenewToken(const std::string& stale_token, Renewal renewal) {
  // Say two scripts went out with token A and both are refused. If the second refusal is handled
  // after B has arrived, A is no longer current and the script is sent again at once.
  if (token_ != stale_token) return renewal.retry();
  renewals_.push_back(std::move(renewal));
  // The first in the list starts the sign-in and the others wait for it. The list is emptied
  // before its handlers run, or no later refusal could start another.
  if (renewals_.size() > 1) return;
  SignIn(
      [this](const Json& /*data*/) {
        for (const Renewal& waiting : std::exchange(renewals_, {})) waiting.retry();
      },
      [this](int status) {
        for (const Renewal& waiting : std::exchange(renewals_, {})) waiting.failure(status);
      });
}

void BackendClient::Send(const WireRequest& request, Success success, Failure failure) {
  const int call = ++calls_made_;
  calls_.emplace(call, Call{std::move(success), std::move(failure), clock_ + kPatience});
  transport_.Post(request, [inbox = inbox_, call](WireAnswer answer) { inbox->push_back({call, std::move(answer)}); });
}

void BackendClient::DeliverAnswers(std::chrono::milliseconds elapsed) {
  clock_ += elapsed;
  if (calls_.empty()) return inbox_->clear();
  for (const auto& [number, call] : calls_) {
    // Timeouts queue behind the answers that have already arrived, so an answer in the same
    // delivery wins. A call made at 2000 ms expires at 10000.
    if (call.deadline <= clock_) inbox_->push_back({number, {}});
  }
  for (const Arrival& arrival : std::exchange(*inbox_, {})) Deliver(arrival);
}

void BackendClient::Deliver(const Arrival& arrival) {
  // Taking the call out first means that a late or second arrival finds nothing, and keeps the
  // handlers alive while they run.
  const auto waiting = calls_.extract(arrival.call);
  if (!waiting) return;
  const Call& call = waiting.mapped();
  if (arrival.answer.status != kStatusOk) return call.failure(arrival.answer.status);
  const std::optional<Json> answer = ParseJson(arrival.answer.body);
  if (!answer || Field(*answer, "status") != kStatusOk) return call.failure(0);
  call.success(Field(*answer, "data"));
}

}  // namespace talvocar
