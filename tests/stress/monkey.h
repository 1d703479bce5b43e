#pragma once

#include <cstdint>

namespace talvocar::stress {

/// Plays the whole application at random: taps, swipes, keys, waits, focus changes, restarts and nights, against a
/// back-end that at times fails, stalls and talks nonsense. Throws if a screen stops taking presses.
void RunMonkey(std::uint64_t seed, int steps);

}  // namespace talvocar::stress
