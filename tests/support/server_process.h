#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <filesystem>
#include <optional>
#include <string>

#include "support/scratch_folder.h"

namespace talvocar {

/// The real talvocar-server on a free port of loopback, with the application id "app" and the secret key "key".
class ServerProcess {
 public:
  /// A request from `trusted_proxy`, if one is named, is believed about the address that it was made for.
  explicit ServerProcess(QString trusted_proxy = {}) : trusted_proxy_(std::move(trusted_proxy)) { Start(); }
  ~ServerProcess() { Kill(); }

  /// Starts it again on the same port and database. False if it refuses to start.
  bool Start(const char* secret_key = "key") {
    QProcessEnvironment environment;
    environment.insert("TALVOCAR_APP_ID", "app");
    environment.insert("TALVOCAR_SECRET_KEY", secret_key);
    if (!trusted_proxy_.isEmpty()) environment.insert("TALVOCAR_TRUSTED_PROXY", trusted_proxy_);
    process_.setProcessEnvironment(environment);
    process_.start(TALVOCAR_SERVER, {"--listen", QString("127.0.0.1:%1").arg(port_), "--db", (folder_ / "db").c_str()});
    if (!process_.waitForReadyRead()) return false;
    port_ = process_.readLine().trimmed().split(':').last().toInt();
    return true;
  }

  /// As `kill -9` does.
  void Kill() {
    process_.kill();
    process_.waitForFinished();
  }

  /// Waits for it to end by itself, for 30 seconds at most: its exit status, or none if a signal killed it or it still
  /// runs.
  std::optional<int> ExitStatus() {
    process_.waitForFinished();
    if (process_.state() != QProcess::NotRunning || process_.exitStatus() != QProcess::NormalExit) return std::nullopt;
    return process_.exitCode();
  }

  /// What it has written on its error output since this was last asked.
  std::string TakeErrors() { return process_.readAllStandardError().toStdString(); }

  int port() const { return port_; }
  std::filesystem::path database() const { return folder_ / "db"; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int argc_ = 0;
  QCoreApplication qt_{argc_, nullptr};
  ScratchFolder folder_;
  QString trusted_proxy_;
  QProcess process_;
  int port_ = 0;
};

}  // namespace talvocar
