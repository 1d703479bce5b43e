/*
 * Answers the requests about a player's account: whether a code or nickname is in use, and
 * creating, reading and updating the account. Each script reads and checks its fields before it
 * touches the database, and a conflict leaves by a thrown Refusal. Accounts are found by the
 * caller's profile, `call.player`. The flag name_is_chosen ties creation to update: it decides
 * whether a name in the guest form can be shared.
 */
#include <nlohmann/json.hpp>

#include "backend/scripts.h"
#include "platform/backend_rules.h"
#include "platform/json_text.h"
#include "platform/secrets.h"
#include "platform/transport.h"

namespace talvocar::backend {
namespace {

constexpr std::size_t kMaxFriendsLength = 4096;

struct Level {
  int level;
  int experience;
};

Level ReadLevel(const Request& request) {
  const Request level = request.Record("LEVEL");
  return {level.Integer("LV_1", 0, kTopLevel), level.Integer("XP_1", 0, kPointsPerLevel)};
}

std::string ReadCode(const Request& request) {
  std::string code = request.Text("CODE");
  Request::Require(IsPlayerCode(code), "CODE");
  return code;
}

// The length and characters are checked on the text as sent; ToNickname then gives the form that
// callers compare and store.
std::string ReadName(const Request& request) {
  const std::string name = request.Text("NAME", kMaxNicknameLength);
  Request::Require(
      name.size() >= kMinNicknameLength && name.find_first_not_of(kNicknameCharacters) == std::string::npos, "NAME");
  return ToNickname(name);
}

// Exactly four digits must follow the prefix: 0042 passes, while 42 and 00421 do not.
bool IsGuestName(std::string_view name) {
  return name.starts_with(kGuestPrefix) && name.size() == kGuestPrefix.size() + 4 &&
         name.find_first_not_of("0123456789", kGuestPrefix.size()) == std::string_view::npos;
}

/// What makes two nicknames alike: blanks at the ends do not show on a board. The statements compare `trim(name)`,
/// which an index holds.
std::string Trimmed(const std::string& name) {
  const std::size_t first = name.find_first_not_of(' ');
  // A name of blanks alone has no first character, and substr would throw at npos. For " Ann " the
  // first is 1 and the last 3, which gives a length of 3.
  if (first == std::string::npos) return {};
  return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

bool AnotherHasName(const ScriptCall& call, const std::string& name) {
  // The caller's own row is left out, so his present name never stands in his way.
  return call.database.HasRow("SELECT 1 FROM accounts WHERE trim(name) = ? AND profile <> ?", Trimmed(name),
                              call.player);
}

/// A player keeps the name that he has, even one that he shares as a guest or that another had alike before blanks
/// were ignored.
bool IsOwnName(const ScriptCall& call, const std::string& name) {
  // Compares without trimming, so adding a blank counts as a new name and goes through the check
  // for a free one.
  return call.database.HasRow("SELECT 1 FROM accounts WHERE profile = ? AND name = ?", call.player, name);
}

void RequireFreeName(const ScriptCall& call, const std::string& name) {
  if (AnotherHasName(call, name)) throw Refusal(kStatusTaken, "the nickname is taken");
}

/// Guests may share a name, but not with a player who chose it: the newcomer is then called after his code.
std::string FirstName(const ScriptCall& call, const std::string& wanted, const std::string& code) {
  const bool chosen_by_another =
      call.database.HasRow("SELECT 1 FROM accounts WHERE trim(name) = ? AND name_is_chosen", Trimmed(wanted));
  // A guest name counts as chosen once a player has taken it through UserUpdate, which sets the
  // flag whatever the name's form.
  std::string name = IsGuestName(wanted) && chosen_by_another ? std::string(kGuestPrefix) + code : wanted;
  // A name in the guest form may be shared. Any other, including prefix and code together, has to
  // be free.
  if (!IsGuestName(name)) RequireFreeName(call, name);
  return name;
}

/// The player's own account, or null.
Json OwnAccount(const ScriptCall& call) {
  const StatementLease row = call.database.Query("SELECT * FROM accounts WHERE profile = ?", call.player);
  if (!row->executeStep()) return nullptr;
  // The inner lists are pairs that begin with a string, which makes the JSON library build an
  // object and not an array.
  const Json fields = {
      {"CODE", row->getColumn("code").getString()},
      {"NAME", row->getColumn("name").getString()},
      {"AVATAR", std::to_string(row->getColumn("avatar").getInt())},
      {"FRIENDS", ParseJson(row->getColumn("friends").getString()).value_or(nullptr)},
      {"LEVEL", {{"LV_1", row->getColumn("level").getInt()}, {"XP_1", row->getColumn("experience").getInt()}}}};
  return {{"entityId", row->getColumn("entity_id").getString()}, {"data", fields}};
}

}  // namespace

// UserUpdate relies on this, because an UPDATE that matches no row succeeds without changing
// anything.
void RequireAccount(const ScriptCall& call) {
  if (!call.database.HasRow("SELECT 1 FROM accounts WHERE profile = ?", call.player)) {
    throw Refusal(kStatusNotFound, "the player has no account");
  }
}

Json UserIdExist(const ScriptCall& call) {
  return {{"IfExist", call.database.HasRow("SELECT 1 FROM accounts WHERE code = ?", ReadCode(call.request)) ? 1 : 0}};
}

Json UserNameExist(const ScriptCall& call) {
  const std::string name = ReadName(call.request);
  // A player's own name is reported as free even if others share it, in line with UserUpdate,
  // which lets him keep it.
  return {{"IfExist", !IsOwnName(call, name) && AnotherHasName(call, name) ? 1 : 0}};
}

Json UserCreateNew(const ScriptCall& call) {
  call.request.CheckClaims({"USER_ID", "USER_PROFILE"});
  const std::string code = ReadCode(call.request);
  const std::string wanted_name = ReadName(call.request);
  const Level level = ReadLevel(call.request);
  // The caller's own row does not count, or a repeated request would be refused for its own code.
  if (call.database.HasRow("SELECT 1 FROM accounts WHERE code = ? AND profile <> ?", code, call.player)) {
    throw Refusal(kStatusTaken, "the player code is taken");
  }
  const std::string name = FirstName(call, wanted_name, code);
  // A client that missed the answer asks again, and gets back the account that it already has.
  call.database.Execute(
      "INSERT OR IGNORE INTO accounts (profile, entity_id, code, name, name_is_chosen, avatar, level, experience) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      call.player, RandomUuid(), code, name, IsGuestName(name) ? 0 : 1, kDefaultAvatar, level.level, level.experience);
  // Read back from the table, since the insert is ignored when a row exists and the stored values
  // may differ from those just sent.
  return {{"data", OwnAccount(call)}};
}

Json UserGetInfo(const ScriptCall& call) {
  const std::string id = call.request.OptionalText("ID");
  const Json account = OwnAccount(call);
  // Only the caller's account is looked up; an ID that differs from its entity id gets an empty
  // object.
  return Field(account, "entityId") == id ? Json{{"data", account}} : Json::object();
}

Json UserUpdate(const ScriptCall& call) {
  call.request.CheckClaims({"CODE", "USER_DBKEY", "USER_ID", "USER_PROFILE"});
  const std::string name = ReadName(call.request);
  const auto avatar = static_cast<int>(call.request.Decimal("AVATAR", 1, kAvatarCount));
  const Level level = ReadLevel(call.request);
  const std::string friends = call.request.Any("FRIENDS", kMaxFriendsLength);
  RequireAccount(call);
  // An unchanged name skips the check and the flag, so a guest who saves only his level stays a
  // guest and may go on sharing his name.
  if (!IsOwnName(call, name)) {
    RequireFreeName(call, name);
    // The name is stored with any blanks at its ends; the comparisons trim them.
    call.database.Execute("UPDATE accounts SET name = ?, name_is_chosen = 1 WHERE profile = ?", name, call.player);
  }
  call.database.Execute("UPDATE accounts SET avatar = ?, level = ?, experience = ?, friends = ? WHERE profile = ?",
                        avatar, level.level, level.experience, friends, call.player);
  return Json::object();
}

}  // namespace talvocar::backend
