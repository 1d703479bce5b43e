#pragma once

#include <string>

#include "platform/chance.h"

namespace talvocar::stress {

/// `text` with something wrong in it: in JSON usually one odd value, otherwise changed, lost or repeated bytes.
std::string Spoiled(const std::string& text, Chance& chance);

}  // namespace talvocar::stress
