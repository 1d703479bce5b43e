#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/transport.h"

namespace talvocar {

/// The version of the programs, such as "1.0.0".
std::string_view ProgramVersion();

/// Prints "program: fault" as an error and returns the exit status of a failure.
int Fail(std::string_view program, std::string_view fault);

/// The server that the settings name, or else the embedded back-end with its files in `data_folder`.
std::unique_ptr<Transport> ConnectBackend(const Settings& settings, const std::filesystem::path& data_folder,
                                          Runtime& runtime);

}  // namespace talvocar
