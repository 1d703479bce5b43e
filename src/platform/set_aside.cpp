/*
 * Moves a damaged file out of the way, under a numbered name that is still free.
 */
#include "platform/set_aside.h"

#include <string>

namespace talvocar {

namespace fs = std::filesystem;

bool SetAside(const fs::path& file, std::initializer_list<const char*> companions) {
  const auto aside = [&file](int number) { return file.string() + ".damaged-" + std::to_string(number); };
  std::error_code error;
  int number = 1;
  while (fs::exists(aside(number), error)) ++number;
  fs::rename(file, aside(number), error);
  if (error) return false;
  // The main file has already moved, so a companion that is absent or cannot follow does not
  // change the result.
  for (const char* suffix : companions) fs::rename(file.string() + suffix, aside(number) + suffix, error);
  return true;
}

}  // namespace talvocar
