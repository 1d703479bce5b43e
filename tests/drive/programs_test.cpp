/*
 * Runs the built programs as child processes and judges them by exit status, output and error
 * text. Run starts each one in the test's scratch folder with an environment of its own, feeds it
 * the whole input and waits for its end. Files left in that folder carry over between runs of one
 * test, which is how settings and played data reach a later run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QProcess>
#include <QTcpServer>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/json_fwd.h"
#include "support/scratch_folder.h"

namespace talvocar {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
 protected:
  // `lines` has at least one element, an empty one if nothing was printed, so last() can be called
  // on it.
  struct Outcome {
    int status;
    QByteArrayList lines;
    std::string errors;
  };

  Outcome Run(const char* program, const QString& options, const QByteArray& input = {},
              const QStringList& settings = {}) const {
    QProcess process;
    const QString folder = scratch.path().c_str();
    // Replaces the inherited environment whole. No DISPLAY gets through, which one refusal below
    // relies on, and settings are looked for under the scratch folder.
    process.setEnvironment(QStringList{"HOME=" + folder, "XDG_CONFIG_HOME=" + folder, "LANG=C.UTF-8",
                                       "TALVOCAR_APP_ID=app", "TALVOCAR_SECRET_KEY=key"} +
                           settings);
    process.setWorkingDirectory(folder);
    process.start(QString(TALVOCAR_PROGRAMS) + program, QProcess::splitCommand(options));
    process.write(input);
    // The end of input lets a program that reads commands line by line finish; the wait after it
    // has no time limit.
    process.closeWriteChannel();
    process.waitForFinished(-1);
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), process.readAllStandardOutput().trimmed().split('\n'),
            process.readAllStandardError().toStdString()};
  }

  ScratchFolder scratch;
};

TEST_F(Programs, ABadOptionOrSettingIsNamedInOneLine) {
  const auto expect_refusal = [this](const char* program, const char* options, const char* named,
                                     const QStringList& settings = {}) {
    const Outcome outcome = Run(program, options, {}, settings);
    EXPECT_NE(outcome.status, 0) << options;
    EXPECT_THAT(outcome.errors, HasSubstr(named));
    EXPECT_EQ(std::ranges::count(outcome.errors, '\n'), 1) << outcome.errors;
  };
  expect_refusal("talvocar", "--bogus", "--bogus");
  expect_refusal("talvocar", "--data", "--data");
  // /dev/null is no folder, so nothing can be made beneath it, whatever rights the test runs with.
  expect_refusal("talvocar", "--data /dev/null/folder", "/dev/null/folder");
  expect_refusal("talvocar", "", "DISPLAY");
  expect_refusal("talvocar-drive", "--now soon", "--now");
  expect_refusal("talvocar-drive", "--offline --server http://localhost", "--offline");
  expect_refusal("talvocar-server", "--db /dev/null/players.db", "/dev/null/players.db");
  for (const char* setting : {"TALVOCAR_SIGN_UPS_PER_HOUR", "TALVOCAR_TOKEN_DAYS"}) {
    expect_refusal("talvocar-server", "--db players.db", setting, {QString(setting) + "=0"});
  }

  std::filesystem::create_directory(scratch / "talvocar");
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the program starts. Each later one overwrites it.
  std::ofstream(scratch / "talvocar/settings.conf") << "colour = red";
  expect_refusal("talvocar", "", "settings.conf: line 1");
  std::ofstream(scratch / "talvocar/settings.conf") << "ca_file = missing.pem";
  expect_refusal("talvocar", "", "ca_file missing.pem cannot be read");
  // Names the settings file itself: it can be read, unlike missing.pem, but holds no certificate.
  std::ofstream(scratch / "talvocar/settings.conf") << "ca_file = talvocar/settings.conf";
  expect_refusal("talvocar-drive", "", "ca_file talvocar/settings.conf holds no PEM certificate");
  // Succeeds although the faulty settings file is still there and no display is set.
  EXPECT_EQ(Run("talvocar", "--version").status, 0);
}

TEST_F(Programs, TheDriverAnswersEveryLineAndKeepsWhatWasPlayed) {
  const char* options = "--data data --now 1740830400000 --random 1";
  // One answer is expected for each of the six commands, in order; a refused one does not stop
  // those after it.
  const Outcome first = Run("talvocar-drive", options, "wait 2\ntap bWORK\ntap nothing\nwait soon\npress 1\ndance\n");
  std::vector<bool> accepted;
  for (const QByteArray& line : first.lines) accepted.push_back(Json::parse(line.toStdString()).at("ok"));
  EXPECT_THAT(accepted, testing::ElementsAre(true, true, false, false, false, false));

  // Nothing is tapped in this run, so a lit WORK tab can only come from the data folder that the
  // first run left.
  const Outcome second = Run("talvocar-drive", options, "wait 2\nshot menu.png\ntree\n");
  EXPECT_EQ(second.status, 0) << second.errors;
  EXPECT_THAT(second.lines.last().toStdString(), HasSubstr(R"("frame":1,"name":"bWORK")"));
  const QImage picture((scratch / "menu.png").c_str());
  // Must hold before a pixel is read, as a picture that failed to load has no size.
  ASSERT_EQ(picture.size(), QSize(750, 1334));
  EXPECT_EQ(picture.pixel(80, 234), 0xFFFDCD01) << "the WORK tab is lit";
}

TEST_F(Programs, TheDriverGoesOnWhileAServerKeepsSilent) {
  int argc = 0;
  const QCoreApplication qt(argc, nullptr);
  QTcpServer silent;
  // The system completes connections to a listening socket by itself, so the driver gets through
  // but no reply ever comes, unlike at a closed port.
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const Outcome outcome =
      Run("talvocar-drive", QString("--server http://127.0.0.1:%1").arg(silent.serverPort()), "wait 0.1\ntree\n");
  EXPECT_THAT(outcome.lines.last().toStdString(), HasSubstr("O_WAIT_OBJ"));
}

}  // namespace
}  // namespace talvocar
