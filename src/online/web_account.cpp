// The part of the online component that makes, fetches and sends the player's account.

#include <nlohmann/json.hpp>

#include "app/app.h"
#include "online/answers.h"
#include "online/identity.h"
#include "online/profile.h"
#include "online/web.h"
#include "platform/backend_rules.h"
#include "platform/json_text.h"

namespace talvocar {
namespace {

constexpr int kMostCodesTried = 10;

/// An answer that does not say so counts as taken.
bool IsFree(const Json& answer) { return Field(answer, "IfExist") == 0; }

}  // namespace

void O_WEB::CreateNewUserCode() {
  if (std::exchange(making_account_, true)) return;
  OrvelTestIfCodePlayerExist(IsPlayerCode(fg.USER_LOGIN) ? fg.USER_LOGIN : GenerateUserCode(fg.chance()),
                             kMostCodesTried);
}

void O_WEB::OrvelTestIfCodePlayerExist(const std::string& code, int tries_left) {
  const auto go_on = [this, code, tries_left](const Json& answer) {
    if (IsFree(answer)) {
      fg.USER_LOGIN = code;
      SetConnected();
      fg.SaveUserId();
      OrvelCreateNewUser();
    } else if (tries_left > 1) {
      OrvelTestIfCodePlayerExist(GenerateUserCode(fg.chance()), tries_left - 1);
    } else {
      making_account_ = false;
      GiveUp();
    }
  };
  Send("USERIDEXIST", {{"CODE", code}}, go_on, [this](int /*status*/) { making_account_ = false; });
}

void O_WEB::OrvelCreateNewUser() {
  fg.UserName = GuestName(fg.chance());
  const Json request = {{"CODE", fg.USER_LOGIN},
                        {"USER_ID", fg.USER_ID},
                        {"USER_PROFILE", fg.PROFILE_ID.value_or("")},
                        {"NAME", fg.UserName},
                        {"LEVEL", fg.gExperienceObject.ToJson()}};
  const auto finish = [this](const Json& answer) {
    making_account_ = false;
    const Json& record = Field(answer, "data");
    fg.USER_DBKEY = ShortTextOf(Field(record, "entityId"));
    // The server may have had an account for this identity all along; then that one holds.
    const Json& fields = Field(record, "data");
    if (const std::string code = TextOf(Field(fields, "CODE")); IsPlayerCode(code)) {
      fg.USER_LOGIN = code;
      TakeAccount(fields);
    }
    SetConnected();
    fg.SaveUserId();
    OpenMenu();
  };
  Send("USERCREATENEW", request, finish, [this](int /*status*/) { making_account_ = false; });
}

void O_WEB::OrvelCurUserGetInfo() {
  SendIfConnected("USERGETINFO", {{"ID", fg.USER_DBKEY.value_or("")}}, [this](const Json& answer) {
    const Json& record = Field(answer, "data");
    // The creation failed half-way, or this is another server.
    if (!record.is_object()) return CreateNewUserCode();
    TakeAccount(Field(record, "data"));
    OpenMenu();
  });
}

void O_WEB::TakeAccount(const Json& fields) {
  fg.UserName = ShortTextOf(Field(fields, "NAME"));
  if (const int avatar = IntOf(Field(fields, "AVATAR")); avatar >= 1) fg.UserAvatar = art::AvatarOrDefault(avatar);
  UserFriends = DumpJson(Field(fields, "FRIENDS"));
}

void O_WEB::OrvelMajUserInfos() {
  // Until the account has been fetched, this would overwrite it with the defaults.
  if (fg.IsConnect && fg.UserName.empty()) return;
  const Json request = {{"CODE", fg.USER_LOGIN},
                        {"USER_DBKEY", fg.USER_DBKEY.value_or("")},
                        {"USER_ID", fg.USER_ID},
                        {"USER_PROFILE", fg.PROFILE_ID.value_or("")},
                        {"NAME", fg.UserName},
                        {"AVATAR", std::to_string(fg.UserAvatar)},
                        {"FRIENDS", ParseJson(UserFriends).value_or(nullptr)},
                        {"LEVEL", fg.gExperienceObject.ToJson()}};
  SendIfConnected("USERUPDATE", request, {}, [this](int status) {
    // Somebody took the nickname after it was tested. The sign-in that follows brings the old one back.
    if (status == kStatusTaken) fg.Alert(kNicknameTaken);
  });
}

void O_WEB::TestSiNomUtilise(const std::string& nickname) {
  Send(
      "USERNAMEEXIST", {{"NAME", nickname}},
      [this](const Json& answer) {
        if (fg.iO_WEB_LOGIN != nullptr) fg.iO_WEB_LOGIN->RetourValidNom(IsFree(answer));
      },
      [this](int /*status*/) {
        if (fg.iO_WEB_LOGIN != nullptr) fg.iO_WEB_LOGIN->RetourValidNomError();
      });
}

}  // namespace talvocar
