#include "backend/rankings.h"

#include <algorithm>
#include <mutex>

namespace talvocar::backend {
namespace {

constexpr std::uint32_t kSignBit = 0x8000'0000U;
constexpr int kIdBits = 32;

/// The lowest set bit: the span of blocks that one entry of the Fenwick tree sums.
std::size_t LowBit(std::size_t index) { return index & (~index + 1); }

}  // namespace

RankKey RankKey::Of(int score, std::int64_t id) {
  // Flipping the sign bit orders every int as unsigned; flipping all bits then puts the best first.
  const auto unsigned_id = static_cast<std::uint64_t>(id);
  return {~(static_cast<std::uint32_t>(score) ^ kSignBit), static_cast<std::uint32_t>(unsigned_id >> kIdBits),
          static_cast<std::uint32_t>(unsigned_id)};
}

std::size_t RankedBoard::BlockOf(RankKey key) const {
  const auto found = std::partition_point(blocks_.begin(), blocks_.end(),
                                          [key](const std::vector<RankKey>& block) { return block.back() < key; });
  return static_cast<std::size_t>(found - blocks_.begin());
}

void RankedBoard::Add(RankKey key) {
  ++size_;
  std::size_t block = BlockOf(key);
  // Keys that come in order, as when the board is loaded, fill whole blocks one after the other.
  if (block == blocks_.size() && (blocks_.empty() || blocks_.back().size() == kBlockSize)) {
    blocks_.emplace_back().reserve(kBlockSize);
    blocks_.back().push_back(key);
    return CountBlocksAgain();
  }
  block = std::min(block, blocks_.size() - 1);
  if (blocks_[block].size() == kBlockSize) {
    Split(block);
    if (blocks_[block].back() < key) ++block;
  }
  std::vector<RankKey>& keys = blocks_[block];
  keys.insert(std::lower_bound(keys.begin(), keys.end(), key), key);
  ChangeBlockCount(block, 1);
}

void RankedBoard::Remove(RankKey key) {
  const std::size_t block = BlockOf(key);
  if (block == blocks_.size()) return;
  std::vector<RankKey>& keys = blocks_[block];
  const auto found = std::lower_bound(keys.begin(), keys.end(), key);
  if (found == keys.end() || *found != key) return;
  keys.erase(found);
  --size_;
  // Two neighbours that together fill no more than half a block become one, so that removals leave few small blocks.
  if (block + 1 < blocks_.size() && keys.size() + blocks_[block + 1].size() <= kBlockSize / 2) {
    keys.insert(keys.end(), blocks_[block + 1].begin(), blocks_[block + 1].end());
    return RemoveBlock(block + 1);
  }
  if (keys.empty()) return RemoveBlock(block);
  ChangeBlockCount(block, -1);
}

std::int64_t RankedBoard::CountBefore(RankKey key) const {
  const std::size_t block = BlockOf(key);
  std::int64_t before = 0;
  for (std::size_t index = block; index > 0; index -= LowBit(index)) before += counts_[index];
  if (block == blocks_.size()) return before;
  const std::vector<RankKey>& keys = blocks_[block];
  return before + (std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
}

std::size_t RankedBoard::MemoryBytes() const {
  std::size_t bytes = blocks_.capacity() * sizeof(std::vector<RankKey>) + counts_.capacity() * sizeof(counts_[0]);
  for (const std::vector<RankKey>& keys : blocks_) bytes += keys.capacity() * sizeof(RankKey);
  return bytes;
}

void RankedBoard::CountBlocksAgain() {
  counts_.assign(blocks_.size() + 1, 0);
  for (std::size_t index = 1; index < counts_.size(); ++index) {
    counts_[index] += static_cast<std::int64_t>(blocks_[index - 1].size());
    if (const std::size_t parent = index + LowBit(index); parent < counts_.size()) counts_[parent] += counts_[index];
  }
}

void RankedBoard::ChangeBlockCount(std::size_t block, std::int64_t change) {
  for (std::size_t index = block + 1; index < counts_.size(); index += LowBit(index)) counts_[index] += change;
}

void RankedBoard::Split(std::size_t block) {
  std::vector<RankKey>& keys = blocks_[block];
  std::vector<RankKey> upper;
  upper.reserve(kBlockSize);
  upper.assign(keys.begin() + kBlockSize / 2, keys.end());
  keys.resize(kBlockSize / 2);
  blocks_.insert(blocks_.begin() + static_cast<std::ptrdiff_t>(block) + 1, std::move(upper));
  CountBlocksAgain();
}

void RankedBoard::RemoveBlock(std::size_t block) {
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(block));
  CountBlocksAgain();
}

void Rankings::Load(Database& database) {
  std::map<DayAndBoard, RankedBoard> boards;
  // A board's rows are all in one table, whose index of ranks gives them in order, so that each board fills its
  // blocks one after the other.
  for (const std::string& table : ScoresTables()) {
    const StatementLease row =
        database.Query("SELECT day, board, score, id FROM " + table + " ORDER BY day, board, score DESC, id");
    DayAndBoard current{0, ""};
    RankedBoard* board = nullptr;
    while (row->executeStep()) {
      const int day = row->getColumn(0).getInt();
      if (!board || day != current.first || current.second != row->getColumn(1).getText()) {
        current = {day, row->getColumn(1).getString()};
        board = &boards[current];
      }
      board->Add(RankKey::Of(row->getColumn(2).getInt(), row->getColumn(3).getInt64()));
    }
  }
  const std::unique_lock writing(lock_);
  boards_ = std::move(boards);
}

std::int64_t Rankings::CountAhead(int day, const std::string& board, int score, std::int64_t id,
                                  std::uint64_t noted) const {
  const std::shared_lock reading(lock_);
  // A write that the snapshot holds, or whose changes the count would see, marked the board first, under this lock.
  const auto mark = settles_.find({day, board});
  if ((mark == settles_.end() ? unmarked_settles_ : mark->second) > noted) throw RankingsMoved{};
  const auto found = boards_.find({day, board});
  return found == boards_.end() ? 0 : found->second.CountBefore(RankKey::Of(score, id));
}

std::vector<Rankings::DayAndBoard> Rankings::DropEmptied(const std::vector<ScoreChange>& changes) {
  std::map<DayAndBoard, std::pair<std::size_t, std::size_t>> removed_and_added;
  for (const ScoreChange& change : changes) {
    auto& [removed, added] = removed_and_added[{change.day, change.board}];
    ++(change.added ? added : removed);
  }
  std::vector<DayAndBoard> dropped;
  for (const auto& [board, counts] : removed_and_added) {
    const auto found = boards_.find(board);
    if (found == boards_.end() || counts.second > 0 || counts.first != found->second.size()) continue;
    boards_.erase(found);
    dropped.push_back(board);
  }
  return dropped;
}

void Rankings::Commit(const std::vector<ScoreChange>& changes, const std::function<void()>& commit) {
  if (changes.empty()) return commit();
  // Even again once the changes are followed, or once the commit failed and left nothing to follow.
  struct Settling {
    std::atomic<std::uint64_t>& moment;
    ~Settling() { ++moment; }
  };
  const std::uint64_t settles = ++moment_ + 1;
  const Settling settling{moment_};
  {
    const std::unique_lock marking(lock_);
    for (const ScoreChange& change : changes) settles_[{change.day, change.board}] = settles;
  }
  commit();
  Apply(changes, settles);
}

void Rankings::Apply(const std::vector<ScoreChange>& changes, std::uint64_t settles) {
  const std::unique_lock writing(lock_);
  const std::vector<DayAndBoard> dropped = DropEmptied(changes);
  for (const ScoreChange& change : changes) {
    DayAndBoard which{change.day, change.board};
    if (std::find(dropped.begin(), dropped.end(), which) != dropped.end()) continue;
    const RankKey key = RankKey::Of(change.score, change.id);
    if (change.added) {
      boards_[std::move(which)].Add(key);
      continue;
    }
    const auto found = boards_.find(which);
    if (found == boards_.end()) continue;
    found->second.Remove(key);
    if (found->second.size() == 0) boards_.erase(found);
  }
  // The marks of the boards that it emptied go, and what they said holds for every unmarked board.
  for (const ScoreChange& change : changes) {
    if (boards_.contains({change.day, change.board}) || settles_.erase({change.day, change.board}) == 0) continue;
    unmarked_settles_ = settles;
  }
}

void Rankings::ForgetDays(int first, int last) {
  std::vector<RankedBoard> forgotten;
  {
    const std::unique_lock writing(lock_);
    for (auto board = boards_.lower_bound({first, ""}); board != boards_.end() && board->first.first <= last;) {
      forgotten.push_back(std::move(board->second));
      settles_.erase(board->first);
      board = boards_.erase(board);
    }
  }
  // Their keys are freed here, without the lock, which requests are waiting for.
}

std::pair<std::size_t, std::size_t> Rankings::Extent() const {
  const std::shared_lock reading(lock_);
  std::size_t bytes = 0;
  for (const auto& entry : boards_) bytes += entry.second.MemoryBytes();
  return {boards_.size(), bytes};
}

}  // namespace talvocar::backend
