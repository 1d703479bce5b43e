/*
 * Checks that records kept as JSON files in a folder outlast failed writes, damage and the death
 * of the process that holds the folder. The two tests that limit or kill a process do so in the
 * child of a death test, so the test program itself goes on and looks at what was left behind.
 */
#include "host/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/scratch_folder.h"

namespace talvocar {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public testing::Test {
 protected:
  std::string Contents(const char* file) const {
    std::ifstream stream(scratch / file);
    return {std::istreambuf_iterator<char>(stream), {}};
  }

  ScratchFolder scratch;
  // Declared after the scratch folder, whose path it needs.
  DataFolder folder{scratch.path()};
};

TEST_F(DataFolderTest, ARecordLastsAndOnlyItsOwnerCanReadIt) {
  std::ofstream(scratch / "A.json") << "{}";
  // Overwriting a file in place would keep these wide permissions, so the check below would fail.
  fs::permissions(scratch / "A.json", fs::perms::all);
  folder.Write("A", {{"key", 1}});
  EXPECT_EQ(DataFolder(scratch.path()).Read("A"), Json({{"key", 1}}));
  EXPECT_EQ(fs::status(scratch / "A.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(folder.Read("B"), Json::object());
}

TEST_F(DataFolderTest, AFullDiskLeavesThePreviousRecordWhole) {
  folder.Write("A", {{"key", 1}});
  const auto save_on_full_disk = [this] {
    const rlimit limit{100, 100};
    setrlimit(RLIMIT_FSIZE, &limit);
    // Without this the size limit would kill the child by signal; ignored, it makes the write fail
    // with an error, as a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    folder.Write("A", {{"key", std::string(500, 'x')}});
    // Skips destructors, so the child does not clean up the scratch folder that the parent still
    // reads.
    std::_Exit(0);
  };
  EXPECT_EXIT(save_on_full_disk(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(folder.Read("A"), Json({{"key", 1}}));
}

TEST_F(DataFolderTest, EveryDamagedFileIsSetAside) {
  // The first text is no JSON at all, the second is valid JSON but not an object.
  for (const char* damaged : {"{\"cut", "[1]"}) {
    std::ofstream(scratch / "A.json") << damaged;
    EXPECT_EQ(folder.Read("A"), Json::object());
    folder.Write("A", {{"key", 1}});
  }
  EXPECT_EQ(Contents("A.json.damaged-1"), "{\"cut");
  EXPECT_EQ(Contents("A.json.damaged-2"), "[1]");
}

TEST_F(DataFolderTest, OnlyALivingCopyHoldsTheFolder) {
  const auto claim_and_die = [this] {
    // A failed claim returns instead of dying, and the death test then reports it.
    if (!folder.Claim()) std::raise(SIGKILL);
  };
  EXPECT_EXIT(claim_and_die(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(folder.Claim(), std::nullopt);
  EXPECT_THAT(DataFolder(scratch.path()).Claim(), testing::Optional(testing::HasSubstr("already running")));
}

}  // namespace
}  // namespace talvocar
