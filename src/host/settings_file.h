#pragma once

#include <optional>
#include <string>

#include "platform/settings.h"

namespace talvocar {

/// settings.conf in the application's folder under the platform's configuration folder.
std::string SettingsPath();

/// Reads the settings file, which need not exist, then the environment, and then the ca_file that they name, if any.
/// Returns a line that says what is wrong, if anything is.
std::optional<std::string> LoadSettings(Settings& settings);

}  // namespace talvocar
