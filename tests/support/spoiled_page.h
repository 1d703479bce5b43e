#pragma once

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace talvocar {

/// Overwrites the first page of the index or table `name` in the database `file` through a handle of its own, as a
/// failing disk or a stray program would, with bytes that no page of a database starts with. The page must be in the
/// file itself, not only in its log.
inline void SpoilFirstPageOf(const std::filesystem::path& file, const std::string& name) {
  SQLite::Database look(file.string(), SQLite::OPEN_READONLY);
  const int page_size = look.execAndGet("PRAGMA page_size").getInt();
  SQLite::Statement root(look, "SELECT rootpage FROM sqlite_master WHERE name = ?");
  root.bind(1, name);
  if (!root.executeStep()) throw std::runtime_error("no " + name + " in " + file.string());
  const std::int64_t page = root.getColumn(0).getInt64();
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp((page - 1) * page_size)
      << std::string(page_size, '\xff');
}

}  // namespace talvocar
