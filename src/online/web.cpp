// The part of the online component that keeps the connection and decides how the start-up ends.

#include "online/web.h"

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "online/answers.h"
#include "platform/json_text.h"
#include "stage/stage.h"
#include "ui/main_menu.h"

namespace talvocar {
namespace {

constexpr std::chrono::milliseconds kPumpPeriod = 50ms;
constexpr int kMostRetries = 3;
/// A start-up that has lasted this long retries nothing: a silent server would cover the menu for as long again.
constexpr Seconds kSlowStartUp = 4s;

}  // namespace

O_WEB::O_WEB(O_APP& app)
    : Node("iO_WEB"), fg(app), client_(app.device().transport, app.device().settings.backend_keys) {
  SetVisible(false);
}

void O_WEB::Open() {
  opened_at_ = stage().scheduler().now();
  // A timer, because a game pauses and kills every delayed call.
  stage().scheduler().Every(lifetime(), kPumpPeriod, [this] { OnUpdate(); });
  OrvelConnect();
}

void O_WEB::OnUpdate() {
  // Marks requests that handlers send during delivery. Send and SendIfConnected reset retries_
  // only outside the pump; otherwise a chain of failing answers would renew its own retries
  // without end.
  delivering_ = true;
  client_.DeliverAnswers(kPumpPeriod);
  delivering_ = false;
}

void O_WEB::OrvelConnect() {
  if (fg.USER_ID.empty()) {
    client_.GenerateAnonymousId();
  } else {
    client_.RestoreIdentity(fg.PROFILE_ID.value_or(""), fg.USER_ID);
  }
  SignIn([this](const Json& data) { SuccessCallback(data); }, [this] { ErrorCallback(); });
}

void O_WEB::OrvelReconnect() {
  if (fg.gOffLine || signing_in_) return;
  // No success resets the count: each sign-in runs several scripts, and one may always fail while the others answer.
  if (retries_ == kMostRetries) return GiveUp();
  if (!menu_opened_ && stage().scheduler().now() - opened_at_ >= kSlowStartUp) return GiveUp();
  // Counts 1, 2, 3; the next call then finds kMostRetries reached and gives up.
  ++retries_;
  // Until a sign-in has succeeded, a retry repeats the whole start-up, including the saving of a
  // new identity and the adverts. Later ones take the shorter path below.
  if (!fg.OrvelConnectDone) return OrvelConnect();
  fg.IsConnect = false;
  // Also drops the failed marks, so that the boards count as not yet fetched.
  fg.gLeaderBoards.Clear();
  const auto resume = [this](const Json& /*data*/) {
    SetConnected();
    GetGameTimer();
    CheckVersion();
  };
  SignIn(resume, [this] { GiveUp(); });
}

void O_WEB::SignIn(Success success, Action failure) {
  signing_in_ = true;
  client_.SignIn(
      [this, success = std::move(success)](const Json& data) {
        // Cleared before the callback, because a request that fails in there calls OrvelReconnect,
        // which does nothing while the flag is set.
        signing_in_ = false;
        success(data);
      },
      [this, failure = std::move(failure)](int /*status*/) {
        signing_in_ = false;
        failure();
      });
}

void O_WEB::SuccessCallback(const Json& data) {
  // Still empty only when OrvelConnect generated an identity. It is stored now, after the server
  // has accepted it, so a failed first sign-in leaves nothing to restore.
  if (fg.USER_ID.empty()) {
    fg.USER_ID = client_.anonymous_id();
    fg.PROFILE_ID = ShortTextOf(Field(data, "profileId"));
    fg.SaveUserId();
  }
  fg.OrvelConnectDone = true;
  SetConnected();
  CheckVersion();
  fg.adverts.Init_Adverts();
}

void O_WEB::ErrorCallback() {
  FncAlertNoWeb();
  fg.IsConnect = false;
  OpenMenu();
}

void O_WEB::GiveUp() {
  fg.IsConnect = false;
  // During start-up somebody has to open the menu and lift the wait, which ErrorCallback does.
  // Once the menu is open, the loss of the connection passes without an alert.
  if (!menu_opened_) ErrorCallback();
}

void O_WEB::FncAlertNoWeb() {
  if (std::exchange(AlertNoWeb, true)) return;
  fg.IsConnect = false;
  fg.Alert("You are not connected to internet.\r\rPlease connect to the internet for better experiences.");
}

void O_WEB::CheckVersion() {
  if (fg.gOffLine) return;
  Send(
      "GETVERSION", Json::object(), [this](const Json& settings) { OnServerSettings(settings); },
      [this](int /*status*/) { FncAlertNoWeb(); });
}

void O_WEB::OnServerSettings(const Json& settings) {
  if (fg.gOffLine) return;
  ApplyServerSettings(settings, fg, fg);
  // With gOffLine set, SetConnected keeps IsConnect false, Send fails at once and OrvelReconnect
  // returns. The menu is opened here because the account steps that would open it are skipped.
  if (IsOutOfDate(settings, fg.cVersion, fg.device().runtime.VersionText())) {
    AppUpToDate();
    fg.gOffLine = true;
    fg.IsConnect = false;
    return OpenMenu();
  }
  // Without a player code there is no account to fetch; the menu then opens when the account has
  // been made.
  if (fg.USER_LOGIN.empty()) return CreateNewUserCode();
  SetConnected();
  OrvelCurUserGetInfo();
  if (std::string message = MessageOf(Field(settings, "SYSMESSAGE")); !message.empty()) fg.Alert(std::move(message));
}

void O_WEB::AppUpToDate() {
  fg.Alert("Talvocar\r\r\rThe application is\r not up to date.\r\rPlease install\rthe latest version");
}

void O_WEB::OpenMenu() {
  fg.iO_MENUG->Open();
  fg.iO_MENUG->UpdatePlayerId();
  // Later calls, after a new sign-in, must not lift a wait that another screen has raised, such as
  // the nickname check.
  if (!std::exchange(menu_opened_, true)) fg.Wait(false);
}

void O_WEB::SetConnected() { fg.IsConnect = !fg.gOffLine; }

void O_WEB::Send(const char* script, const Json& request, Success success, Failure failure) {
  if (!delivering_) retries_ = 0;
  // The caller's handler runs before the new sign-in. Account creation relies on this: its handler
  // clears making_account_, without which CreateNewUserCode would return at once on the next
  // attempt.
  auto fail = [this, failure = std::move(failure)](int status) {
    if (failure) failure(status);
    OrvelReconnect();
  };
  if (fg.gOffLine) return fail(0);
  // A missing success handler becomes one that does nothing, so there is always something to call.
  client_.RunScript(
      script, request, success ? std::move(success) : [](const Json&) {}, std::move(fail));
}

void O_WEB::SendIfConnected(const char* script, const Json& request, Success success, Failure failure) {
  if (fg.IsConnect) return Send(script, request, std::move(success), std::move(failure));
  // Repeats the reset in Send, which is not reached on this path.
  if (!delivering_) retries_ = 0;
  if (failure) failure(0);
  OrvelReconnect();
}

}  // namespace talvocar
