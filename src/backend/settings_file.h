#pragma once

#include <filesystem>

#include "platform/json_fwd.h"

namespace talvocar::backend {

/// The server settings that `file` holds; null if it cannot be read or is not one JSON record.
Json ReadSettingsFile(const std::filesystem::path& file);

}  // namespace talvocar::backend
