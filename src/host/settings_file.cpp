#include "host/settings_file.h"

#include <QFile>
#include <QStandardPaths>
#include <cstdlib>

namespace talvocar {
namespace {

std::optional<std::string> ApplyFile(const std::string& path, Settings& settings) {
  constexpr qint64 kLargest = 64 * 1024;
  QFile file(QString::fromStdString(path));
  if (!file.exists()) return std::nullopt;
  if (!file.open(QIODevice::ReadOnly)) return "cannot be read";
  const QByteArray text = file.read(kLargest + 1);
  if (text.size() > kLargest) return "is too large";
  return ApplySettingsFile(text.toStdString(), settings);
}

std::optional<std::string> Variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

}  // namespace

std::string SettingsPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation).toStdString() +
         "/talvocar/settings.conf";
}

std::optional<std::string> LoadSettings(Settings& settings) {
  const std::string path = SettingsPath();
  if (const auto fault = ApplyFile(path, settings)) return path + ": " + *fault;
  return ApplyEnvironment(Variable, settings);
}

}  // namespace talvocar
