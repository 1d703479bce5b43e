#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "backend/database.h"

namespace talvocar::backend {

/// The place of an entry on its board, packed in 12 bytes: the better score first, then the lower row (the earlier).
struct RankKey {
  std::uint32_t order;
  std::uint32_t id_high;
  std::uint32_t id_low;

  static RankKey Of(int score, std::int64_t id);
  auto operator<=>(const RankKey&) const = default;
};

/// The entries of one board on one day, in order, as blocks of sorted keys with a Fenwick tree of the block sizes: the
/// count of entries ahead of a key takes two binary searches and a sum over a logarithm of the blocks.
class RankedBoard {
 public:
  /// Most keys that a block holds; a fuller one is cut in two.
  static constexpr std::size_t kBlockSize = 512;

  void Add(RankKey key);
  /// Does nothing for a key that it does not hold.
  void Remove(RankKey key);
  /// How many keys come before `key`, held or not.
  std::int64_t CountBefore(RankKey key) const;
  std::size_t size() const { return size_; }
  /// What the keys take, in bytes.
  std::size_t MemoryBytes() const;

 private:
  /// The first block whose last key is not below `key`; the end if there is none.
  std::size_t BlockOf(RankKey key) const;
  /// Cuts a full block into two halves.
  void Split(std::size_t block);
  void CountBlocksAgain();
  void ChangeBlockCount(std::size_t block, std::int64_t change);
  void RemoveBlock(std::size_t block);

  std::vector<std::vector<RankKey>> blocks_;
  std::vector<std::int64_t> counts_;  ///< Fenwick tree: `counts_[i]` sums the sizes of blocks (i - lowbit(i), i].
  std::size_t size_ = 0;
};

/// Every board's order, kept in memory beside the database so that a player's rank costs no count of the rows ahead.
/// It changes only with the changes of a committed write; any number of threads read it at once.
class Rankings {
 public:
  /// Reads every row of `scores`, in place of what it held.
  void Load(Database& database);

  /// How many entries of `board` on `day` rank before the score reached as row `id`.
  std::int64_t CountAhead(int day, const std::string& board, int score, std::int64_t id) const;

  /// Follows what one committed transaction did to `scores`.
  void Apply(const std::vector<ScoreChange>& changes);

  /// How many boards of how many days it holds, and what their keys take in bytes.
  std::pair<std::size_t, std::size_t> Extent() const;

 private:
  using DayAndBoard = std::pair<int, std::string>;

  /// Drops the boards that `changes` empty, at once rather than key by key, and returns them.
  std::vector<DayAndBoard> DropEmptied(const std::vector<ScoreChange>& changes);

  mutable std::shared_mutex lock_;
  std::map<DayAndBoard, RankedBoard> boards_;
};

}  // namespace talvocar::backend
