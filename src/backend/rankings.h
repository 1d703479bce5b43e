#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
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

/// Thrown by `Rankings::CountAhead` when scores have been written since the moment that the request noted: the request
/// then runs again.
struct RankingsMoved {};

/// Every board's order, kept in memory beside the database so that a player's rank costs no count of the rows ahead.
/// It changes only with the changes of a committed write; any number of threads read it at once.
class Rankings {
 public:
  /// Reads every row of `scores`, in place of what it held.
  void Load(Database& database);

  /// A number that every write of scores moves: odd from just before it commits until the rankings follow it, even
  /// otherwise. A request notes it before its transaction begins, so that what it counts agrees with what it reads.
  std::uint64_t Moment() const { return moment_.load(); }

  /// How many entries of `board` on `day` rank before the score reached as row `id`. Throws `RankingsMoved` unless the
  /// last write that changed the board had settled when the moment was `noted`, and no later one has begun: then the
  /// board holds exactly the commits that a snapshot of the database taken after the note holds.
  std::int64_t CountAhead(int day, const std::string& board, int score, std::int64_t id, std::uint64_t noted) const;

  /// Runs `commit`, the commit of a write that made `changes` to `scores`, and follows them, so that no count sees one
  /// without the other. To be called in the write turn, so that the rankings follow the commits in their order.
  void Commit(const std::vector<ScoreChange>& changes, const std::function<void()>& commit);

  /// Drops the boards of the days from `first` to `last`, whose rows a write has deleted without noting them. No
  /// request reads those days any more.
  void ForgetDays(int first, int last);

  /// How many boards of how many days it holds, and what their keys take in bytes.
  std::pair<std::size_t, std::size_t> Extent() const;

 private:
  using DayAndBoard = std::pair<int, std::string>;

  /// Follows what one committed transaction did to `scores`, a write that settles at the moment `settles`.
  void Apply(const std::vector<ScoreChange>& changes, std::uint64_t settles);
  /// Drops the boards that `changes` empty, at once rather than key by key, and returns them.
  std::vector<DayAndBoard> DropEmptied(const std::vector<ScoreChange>& changes);

  mutable std::shared_mutex lock_;
  std::map<DayAndBoard, RankedBoard> boards_;
  /// Read and changed in sequential consistency, so that it is ordered with SQLite's own barriers around the index of
  /// the log that its connections share.
  std::atomic<std::uint64_t> moment_ = 0;
  /// For each board, the moment at which the last write that changed it settles, marked before that write commits.
  std::map<DayAndBoard, std::uint64_t> settles_;
  /// The same for every board that is not marked: the last write that emptied a board settled then.
  std::uint64_t unmarked_settles_ = 0;
};

}  // namespace talvocar::backend
