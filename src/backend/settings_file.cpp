/*
 * Lays the operator's settings file over built-in defaults, so a file that is absent, too large or
 * malformed leaves the defaults standing.
 */
#include "backend/settings_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "backend/scripts.h"
#include "platform/json_text.h"

namespace talvocar::backend {

Json ReadSettingsFile(const std::filesystem::path& file) {
  std::error_code error;
  // Checked before reading, so that an oversized file is never loaded.
  if (std::filesystem::file_size(file, error) > kMaxJsonBytes || error) return nullptr;
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  const Json settings = ParseJson(text.str()).value_or(nullptr);
  return settings.is_object() ? settings : nullptr;
}

Json GetVersion(const ScriptCall& call) {
  // `update` replaces whole top-level values: a list in the file supplants the default list rather
  // than extending it.
  Json settings = {
      {"TESTVERSION", "NON"}, {"TABEXCLU", Json::array()}, {"TABSWITCH", Json::array()}, {"TABCERTFIED", Json::array()},
      {"PUBRATE", 5},         {"SYSMESSAGE", ""}};
  // Read at every call, so that the operator's changes need no restart.
  if (const Json changes = ReadSettingsFile(call.settings_file); changes.is_object()) settings.update(changes);
  return settings;
}

}  // namespace talvocar::backend
