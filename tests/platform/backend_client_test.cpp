/*
 * Tests sign-in, script calls, the time limit and the renewal of a token against a transport that
 * holds each request until the test answers it. Answers are given through the stored callbacks in
 * whatever order a test needs, and take effect when DeliverAnswers() is called, whose argument is
 * the time that passes. No clock or network is involved, so limits can be tested to the
 * millisecond.
 */
#include "platform/backend_client.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

namespace talvocar {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// A request and its callback share an index, so answer[2] answers requests[2]. DeliverAnswers()
// may post more requests and make both vectors grow, so keep no reference to an element across it.
struct HeldTransport : Transport {
  void Post(const WireRequest& request, Done done) override {
    requests.push_back(request);
    answer.push_back(std::move(done));
  }
  std::vector<WireRequest> requests;
  std::vector<Done> answer;
};

struct BackendClientTest : testing::Test {
  // Notes one line per outcome: "A 1" for a result, "A failed 404" for a failure with its status.
  void Run(const std::string& name) {
    client.RunScript(
        name, Json::object(), [this, name](const Json& result) { outcomes.push_back(name + " " + result.dump()); },
        [this, name](int status) { outcomes.push_back(name + " failed " + std::to_string(status)); });
  }

  // Declared before `client`, which is built on it, and therefore destroyed after it.
  HeldTransport transport;
  BackendClient client{transport, {"app", "key"}};
  std::vector<std::string> outcomes;
};

TEST_F(BackendClientTest, SignsInThenBearsTheToken) {
  client.GenerateAnonymousId();
  EXPECT_THAT(client.anonymous_id(), testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  // The script is run from inside the sign-in's own callback, so the token has to be stored before
  // that callback is called.
  client.SignIn([&](const Json&) { Run("A"); }, [](int) { FAIL(); });
  EXPECT_EQ(Json::parse(transport.requests[0].body),
            (Json{{"appId", "app"}, {"secretKey", "key"}, {"anonymousId", client.anonymous_id()}, {"profileId", ""}}));
  transport.answer[0]({200, R"({"status":200,"data":{"profileId":"p","token":"t"}})"});
  client.DeliverAnswers(50ms);
  EXPECT_EQ(transport.requests.at(1).path, "/v1/scripts/A");
  EXPECT_EQ(transport.requests.at(1).token, "t");
}

TEST_F(BackendClientTest, DeliversOnlyWhenPumpedInArrivalOrder) {
  for (const char* name : {"A", "B", "C", "D", "E"}) Run(name);
  // `data` without a `response` succeeds with null. A bad status inside the body and a body that
  // is not JSON both fail with 0, while an HTTP error keeps its number. Answers arrive from E to
  // A, and that order counts, not the order of asking.
  transport.answer[4]({200, R"({"status":200,"data":7})"});
  transport.answer[3]({200, R"({"status":500})"});
  transport.answer[2]({200, "<html>"});
  transport.answer[1]({404, ""});
  transport.answer[0]({200, R"({"status":200,"data":{"response":1}})"});
  EXPECT_TRUE(outcomes.empty());
  client.DeliverAnswers(50ms);
  client.DeliverAnswers(50ms);
  EXPECT_THAT(outcomes, ElementsAre("E null", "D failed 0", "C failed 0", "B failed 404", "A 1"));
}

TEST_F(BackendClientTest, GivesUpOnceAndDropsTheLateAnswer) {
  Run("A");
  // B starts 1 ms before A's time is up. The next millisecond ends A alone, so patience is counted
  // for each request, and A's answer after that must not add a second outcome.
  client.DeliverAnswers(BackendClient::kPatience - 1ms);
  Run("B");
  EXPECT_TRUE(outcomes.empty());
  client.DeliverAnswers(1ms);
  transport.answer[0]({200, R"({"status":200})"});
  client.DeliverAnswers(1ms);
  EXPECT_THAT(outcomes, ElementsAre("A failed 0"));
}

TEST_F(BackendClientTest, AnExpiredTokenSignsInOnceAgainAndEachScriptIsRetriedOnce) {
  const auto answer_last = [&](int status, const std::string& data) {
    transport.answer.back()({status, R"({"status":)" + std::to_string(status) + R"(,"data":)" + data + "}"});
    client.DeliverAnswers(50ms);
  };
  client.RestoreIdentity("p", "id");
  client.SignIn([](const Json&) {}, [](int) { FAIL(); });
  answer_last(200, R"({"token":"old"})");
  Run("A");
  Run("B");
  // Index 0 is the first sign-in, 1 and 2 are the scripts, 3 is the sign-in that both refusals
  // share, and 4 and 5 are the repeated scripts.
  transport.answer[1]({401, ""});
  transport.answer[2]({401, ""});
  client.DeliverAnswers(50ms);
  ASSERT_EQ(transport.requests.size(), 4U) << "one sign-in for both";
  EXPECT_EQ(Json::parse(transport.requests[3].body)["anonymousId"], "id");
  answer_last(200, R"({"token":"new"})");
  ASSERT_EQ(transport.requests.size(), 6U);
  EXPECT_EQ(transport.requests[4].token, "new");
  EXPECT_EQ(transport.requests[5].path, "/v1/scripts/B");
  transport.answer[4]({200, R"({"status":200,"data":{"response":1}})"});
  // A second 401 for the same script is final: B fails, and no seventh request goes out.
  transport.answer[5]({401, ""});
  client.DeliverAnswers(50ms);
  EXPECT_THAT(outcomes, ElementsAre("A 1", "B failed 401"));
  EXPECT_EQ(transport.requests.size(), 6U);
}

}  // namespace
}  // namespace talvocar
