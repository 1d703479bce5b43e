/*
 * Gives each object a folder of its own under the system's temporary directory, with a random name
 * so that tests running side by side do not meet.
 */
#pragma once

#include <filesystem>

#include "platform/secrets.h"

namespace talvocar {

/// An empty folder that goes away with this object.
class ScratchFolder {
 public:
  ScratchFolder() { std::filesystem::create_directory(path_); }
  // A copy would delete the folder while the other still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const char* name) const { return path_ / name; }

 private:
  std::filesystem::path path_ = std::filesystem::temp_directory_path() / ("talvocar-test-" + RandomUuid());
};

}  // namespace talvocar
