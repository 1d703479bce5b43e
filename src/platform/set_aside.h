#pragma once

#include <filesystem>
#include <initializer_list>

namespace talvocar {

/// Renames a damaged file to the first free name of FILE.damaged-1, FILE.damaged-2 and so on. The files whose names add
/// one of the `companions` to its own go with it. False if it has to stay where it is.
bool SetAside(const std::filesystem::path& file, std::initializer_list<const char*> companions = {});

}  // namespace talvocar
