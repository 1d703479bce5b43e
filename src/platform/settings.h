#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ad_network.h"
#include "platform/backend_client.h"

namespace talvocar {

/// What a deployment may set. Everything is empty unless it is set; docs/settings.md lists the keys.
struct Settings {
  std::string server_url;       ///< Empty for the embedded back-end.
  std::string ca_file;          ///< A PEM file of authorities to trust besides the system's; empty for none.
  std::string ca_certificates;  ///< What `ca_file` holds. The host reads it with the settings, not a key of its own.
  BackendKeys backend_keys;
  std::string maker_page;
  AdIds android_ads;
  AdIds ios_ads;
};

/// Looks up a variable of the environment.
using Environment = std::function<std::optional<std::string>(const std::string& name)>;

/// Takes the `key = value` lines of a settings file into `settings`. Returns what is wrong with the first bad line, if
/// there is one. The message never quotes a value, which could be a secret.
std::optional<std::string> ApplySettingsFile(std::string_view text, Settings& settings);

/// Overrides each key with its variable, such as TALVOCAR_SERVER_URL. Returns what is wrong with the first bad one.
std::optional<std::string> ApplyEnvironment(const Environment& environment, Settings& settings);

/// Whether `text` is an http:// or https:// address.
bool IsWebAddress(std::string_view text);

}  // namespace talvocar
