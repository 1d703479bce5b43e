/*
 * Checks how settings are read from a file's text and from the environment; both functions return
 * a message on a fault and nothing on success.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

namespace talvocar {
namespace {

// An environment with one variable. It captures copies, since it outlives the arguments.
Environment With(std::string name, std::string value) {
  return [=](const std::string& asked) { return asked == name ? std::optional(value) : std::nullopt; };
}

TEST(Settings, TheEnvironmentOverridesTheFile) {
  Settings settings;
  // The first '=' ends the key, so the address keeps its own. Comments, blank lines, outer spaces
  // and the carriage return are dropped.
  EXPECT_FALSE(
      ApplySettingsFile("# ours\n\n server_url = https://example.org/?a=b \r\napp_id=file\nsecret_key=k", settings));
  // Applied second, so it wins; the key that it does not set keeps the file's value.
  EXPECT_FALSE(ApplyEnvironment(With("TALVOCAR_APP_ID", "variable"), settings));
  EXPECT_EQ(settings.server_url, "https://example.org/?a=b");
  EXPECT_EQ(settings.backend_keys.app_id, "variable");
  EXPECT_EQ(settings.backend_keys.secret_key, "k");
}

TEST(Settings, AFaultIsNamedButNoValueIsQuoted) {
  Settings settings;
  EXPECT_EQ(ApplySettingsFile("app_id=a\nsecret hunter2", settings), "line 2: expected key = value");
  // The first '=' comes after the secret here, so a message that quoted the text before it as a
  // key would reveal it.
  EXPECT_EQ(ApplySettingsFile("secret_key: hunter2==", settings), "line 1: expected key = value");
  EXPECT_EQ(ApplySettingsFile("secret = hunter2", settings), "line 1: unknown key 'secret'");
  EXPECT_EQ(ApplyEnvironment(With("TALVOCAR_MAKER_PAGE", "file:///bin/sh"), settings),
            "TALVOCAR_MAKER_PAGE must be an http:// or https:// address");
}

}  // namespace
}  // namespace talvocar
