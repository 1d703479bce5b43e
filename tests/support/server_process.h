#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <string>

#include "support/scratch_folder.h"

namespace talvocar {

/// The real talvocar-server on a free port of loopback, with the application id "app" and the secret key "key".
class ServerProcess {
 public:
  ServerProcess() { Start(); }
  ~ServerProcess() { Kill(); }

  /// Starts it again on the same port and database. False if it refuses to start.
  bool Start(const char* secret_key = "key") {
    QProcessEnvironment environment;
    environment.insert("TALVOCAR_APP_ID", "app");
    environment.insert("TALVOCAR_SECRET_KEY", secret_key);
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

  int port() const { return port_; }
  std::string address() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  int argc_ = 0;
  QCoreApplication qt_{argc_, nullptr};
  ScratchFolder folder_;
  QProcess process_;
  int port_ = 0;
};

}  // namespace talvocar
