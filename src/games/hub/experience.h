#pragma once

#include "app/saved_state.h"

namespace talvocar {

/// The experience after an award of `points`, which count for less at each level. Passing the end of a level starts
/// the next from nothing, and the top level fills up and stays full.
Experience Awarded(Experience before, int points);

}  // namespace talvocar
