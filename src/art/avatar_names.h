#pragma once

#include <string>
#include <vector>

namespace talvocar::art {

/// Avatars 1 to this have a display name.
inline constexpr int kNamedAvatars = 227;

/// The computer opponents' names: entry n - 1 goes under the face of avatar n.
std::vector<std::string> initPlayerName();

}  // namespace talvocar::art
