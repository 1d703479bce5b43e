#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "platform/local_store.h"

namespace talvocar {

/// The folder that holds a player's stores, one JSON file a record, for one running copy at a time.
class DataFolder final : public LocalStore {
 public:
  explicit DataFolder(std::filesystem::path path) : path_(std::move(path)) {}
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;
  ~DataFolder() override;

  /// The application's folder under the platform's data folder.
  static std::filesystem::path DefaultPath();

  const std::filesystem::path& path() const { return path_; }

  /// Makes the folder and takes it for as long as this object lives. Returns why it cannot, if it cannot.
  std::optional<std::string> Claim();

  /// A file that holds no record is set aside under a new name.
  Json Read(const std::string& name) override;
  /// Only its owner can read the file: the account's record holds the login.
  void Write(const std::string& name, const Json& record) override;

 private:
  std::filesystem::path FileOf(const std::string& name) const { return path_ / (name + ".json"); }

  std::filesystem::path path_;
  int lock_ = -1;
  std::set<std::string> untouchable_;  ///< Unreadable records that could not be set aside, and must not be overwritten.
};

}  // namespace talvocar
