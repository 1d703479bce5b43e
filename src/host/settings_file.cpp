#include "host/settings_file.h"

#include <openssl/err.h>
#include <openssl/pem.h>

#include <QFile>
#include <QStandardPaths>
#include <cstdlib>
#include <memory>

namespace talvocar {
namespace {

/// Reads all of a file of at most `largest` bytes. Returns what is wrong, if anything is.
std::optional<std::string> ReadWhole(const std::string& path, qint64 largest, std::string& text) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return "cannot be read";
  const QByteArray bytes = file.read(largest + 1);
  if (bytes.size() > largest) return "is too large";
  text = bytes.toStdString();
  return std::nullopt;
}

std::optional<std::string> ApplyFile(const std::string& path, Settings& settings) {
  constexpr qint64 kLargest = 64 * 1024;
  if (!QFile::exists(QString::fromStdString(path))) return std::nullopt;
  std::string text;
  if (auto fault = ReadWhole(path, kLargest, text)) return fault;
  return ApplySettingsFile(text, settings);
}

/// Asks OpenSSL itself: Qt's reader of certificates needs an application object, which does not exist yet.
bool HoldsCertificate(const std::string& pem) {
  const std::unique_ptr<BIO, decltype(&BIO_free)> input(BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())),
                                                        BIO_free);
  const std::unique_ptr<X509, decltype(&X509_free)> first(PEM_read_bio_X509(input.get(), nullptr, nullptr, nullptr),
                                                          X509_free);
  ERR_clear_error();  // a failed read leaves its complaint on the thread's queue, where a later call would find it
  return first != nullptr;
}

/// Read once, here, so that a bad file stops the program at its start rather than failing every request.
std::optional<std::string> LoadAuthorities(Settings& settings) {
  constexpr qint64 kLargest = 1024 * 1024;  // room for a whole system bundle, which is about 220 KiB
  if (settings.ca_file.empty()) return std::nullopt;
  const std::string named = "ca_file " + settings.ca_file;
  if (const auto fault = ReadWhole(settings.ca_file, kLargest, settings.ca_certificates)) return named + " " + *fault;
  if (!HoldsCertificate(settings.ca_certificates)) return named + " holds no PEM certificate";
  return std::nullopt;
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
  if (auto fault = ApplyEnvironment(Variable, settings)) return fault;
  return LoadAuthorities(settings);
}

}  // namespace talvocar
