/*
 * Fills the settings from a file's text or from environment variables, through one table that ties
 * each key to its member. Both ways store through `Set` and stop at the first fault, which they
 * return as a message. Values stored before the fault stay.
 */
#include "platform/settings.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace talvocar {
namespace {

// `value` refers into the caller's settings, so a key must not outlive them.
struct Key {
  std::string_view name;
  std::string& value;
  bool is_address = false;
};

// The size has to match the rows: a key holds a reference, so a missing row does not compile.
std::array<Key, 11> KeysOf(Settings& settings) {
  return {{
      {"server_url", settings.server_url, true},
      {"ca_file", settings.ca_file},
      {"app_id", settings.backend_keys.app_id},
      {"secret_key", settings.backend_keys.secret_key},
      {"maker_page", settings.maker_page, true},
      {"ads_android_app_id", settings.android_ads.application},
      {"ads_android_banner_id", settings.android_ads.banner},
      {"ads_android_interstitial_id", settings.android_ads.interstitial},
      {"ads_ios_app_id", settings.ios_ads.application},
      {"ads_ios_banner_id", settings.ios_ads.banner},
      {"ads_ios_interstitial_id", settings.ios_ads.interstitial},
  }};
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  // For blank text nothing is left, the search gives `npos`, and adding 1 wraps it to 0, hence an
  // empty result. The carriage return among the blanks takes care of Windows line ends.
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

// `called` is the name the user wrote, a key or a variable, for the message. An empty address is
// accepted and clears the setting.
std::optional<std::string> Set(const Key& key, std::string_view called, std::string_view value) {
  if (key.is_address && !value.empty() && !IsWebAddress(value)) {
    return std::string(called) + " must be an http:// or https:// address";
  }
  key.value = value;
  return std::nullopt;
}

std::optional<std::string> ApplyLine(std::string_view line, Settings& settings) {
  if (line.empty() || line.starts_with('#')) return std::nullopt;
  // Only the first sign splits the line, so "app_id = a=b" stores "a=b".
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return "expected key = value";
  const std::string_view name = Trimmed(line.substr(0, equals));
  for (const Key& key : KeysOf(settings)) {
    if (key.name == name) return Set(key, name, Trimmed(line.substr(equals + 1)));
  }
  // Tells a misspelt key from a line of another form: "colour = x" is an unknown key, "my key = x"
  // is not a setting at all.
  const bool is_word = std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) != 0 || c == '_'; });
  return is_word ? "unknown key '" + std::string(name) + "'" : "expected key = value";
}

}  // namespace

std::optional<std::string> ApplySettingsFile(std::string_view text, Settings& settings) {
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // Removes the line break too; the last line may have none, hence the minimum. Blank lines and
    // comments also count towards the number.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    if (const auto fault = ApplyLine(Trimmed(line), settings)) return "line " + std::to_string(number) + ": " + *fault;
  }
  return std::nullopt;
}

// The key "server_url" is looked up as TALVOCAR_SERVER_URL. A variable without a value leaves its
// setting alone, while an empty one overwrites it.
std::optional<std::string> ApplyEnvironment(const Environment& environment, Settings& settings) {
  for (const Key& key : KeysOf(settings)) {
    std::string variable = "TALVOCAR_";
    for (const unsigned char letter : key.name) variable += static_cast<char>(std::toupper(letter));
    const auto value = environment(variable);
    if (auto fault = value ? Set(key, variable, *value) : std::nullopt) return fault;
  }
  return std::nullopt;
}

bool IsWebAddress(std::string_view text) {
  return (text.starts_with("http://") || text.starts_with("https://")) && !text.ends_with("://") &&
         std::ranges::none_of(text, [](unsigned char c) { return c <= ' '; });
}

}  // namespace talvocar
