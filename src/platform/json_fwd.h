#pragma once

#include <nlohmann/json_fwd.hpp>

namespace talvocar {

/// The form of everything that is stored or sent. Headers include this file; the full library is slow to compile.
using Json = nlohmann::json;

}  // namespace talvocar
