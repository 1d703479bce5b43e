/*
 * Keeps JSON records as files in one folder, which a lock file reserves for one process. Claim
 * comes first, since it makes the folder and takes the lock, and neither Read nor Write checks for
 * that. Read gives an empty object where it finds no record, and Write gives no sign of a failure.
 */
#include "host/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "platform/json_text.h"
#include "platform/set_aside.h"

namespace talvocar {
namespace {

namespace fs = std::filesystem;

std::optional<Json> ReadRecord(const fs::path& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  auto record = ParseJson(file.read(kMaxJsonBytes + 1).toStdString());
  return record && record->is_object() ? record : std::nullopt;
}

}  // namespace

DataFolder::~DataFolder() {
  if (lock_ >= 0) close(lock_);
}

fs::path DataFolder::DefaultPath() {
  return fs::path(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString()) / "talvocar";
}

std::optional<std::string> DataFolder::Claim() {
  const std::string cannot_use = "cannot use the data folder " + path_.string() + ": ";
  std::error_code error;
  // create_directories returns true only if it made the folder, so one that already exists keeps
  // its permissions.
  if (fs::create_directories(path_, error)) fs::permissions(path_, fs::perms::owner_all, error);
  if (error) return cannot_use + error.message();
  // The system drops this kind of lock with the process, however that ends.
  lock_ = open((path_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lock_ >= 0 && flock(lock_, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
  if (errno == EWOULDBLOCK) return "another copy is already running on the data folder " + path_.string();
  return cannot_use + std::strerror(errno);
}

Json DataFolder::Read(const std::string& name) {
  const fs::path path = FileOf(name);
  if (auto record = ReadRecord(path)) return std::move(*record);
  // A file that is there but holds no record, and cannot be moved away, is barred from Write for
  // the life of this object.
  if (std::error_code error; fs::exists(path, error) && !SetAside(path)) untouchable_.insert(name);
  return Json::object();
}

void DataFolder::Write(const std::string& name, const Json& record) {
  if (untouchable_.contains(name)) return;
  const QByteArray text = QByteArray::fromStdString(DumpJson(record));
  // The text goes to a temporary file, which commit renames over the old one. Permissions are
  // narrowed before the text is written, and flush brings out a write error while the old record
  // can still be kept.
  QSaveFile file(QString::fromStdString(FileOf(name).string()));
  // Without the commit, the file that is there stays as it is.
  if (file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
      file.write(text) == text.size() && file.flush()) {
    file.commit();
  }
}

}  // namespace talvocar
