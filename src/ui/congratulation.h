#pragma once

namespace talvocar {

/// What the next-level overlay celebrates. The number is the frame that it shows.
enum class Congratulation { kNewLevel = 1, kChampionBeaten = 2, kTodaysChampion = 3 };

}  // namespace talvocar
