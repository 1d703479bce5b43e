/*
 * Keys every board by its code text; an entry's own state decides first, and others_failed_ speaks
 * just for boards without an entry.
 */
#include "online/boards.h"

namespace talvocar {

std::string BoardCode::Text() const { return "LB" + GameCodeOf(game) + std::to_string(static_cast<int>(board)); }

const Leaderboard* LeaderboardCache::Find(BoardCode code) const {
  const auto entry = entries_.find(code.Text());
  return entry != entries_.end() && entry->second.board ? &*entry->second.board : nullptr;
}

bool LeaderboardCache::failed(BoardCode code) const {
  const auto entry = entries_.find(code.Text());
  return entry != entries_.end() ? entry->second.failed : others_failed_;
}

void LeaderboardCache::FailAll() {
  // Entries must go, because one that stayed would answer failed() with its own flag.
  entries_.clear();
  others_failed_ = true;
}

}  // namespace talvocar
