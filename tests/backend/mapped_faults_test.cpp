#include "backend/mapped_faults.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace talvocar::backend {
namespace {

/// Maps two pages of `file`, cuts the file to none, and reads the second page, as a connection would whose database
/// was cut under it.
void ReadPastTheCut(const std::filesystem::path& file) {
  const long page = sysconf(_SC_PAGESIZE);
  const int descriptor = open(file.c_str(), O_RDWR | O_CREAT, 0600);
  if (descriptor < 0 || ftruncate(descriptor, 2 * page) != 0) return;
  void* mapped = mmap(nullptr, 2 * page, PROT_READ, MAP_SHARED, descriptor, 0);
  if (mapped == MAP_FAILED || ftruncate(descriptor, 0) != 0) return;
  [[maybe_unused]] const volatile char read = static_cast<const volatile char*>(mapped)[page];
}

// In a process of its own, which the handler ends; the sanitizers' own handlers must not take the signal first.
TEST(MappedFaults, StopTheProcessWithALineThatNamesTheDatabaseFile) {
  // Started afresh rather than forked, since the thread sanitizer runs a thread of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const ScratchFolder folder;
  const std::filesystem::path file = folder / "db";
  EXPECT_EXIT(
      {
        StopOnMappedFault(file);
        ReadPastTheCut(file);
      },
      testing::ExitedWithCode(kMappedFaultStatus),
      // The folder of the process that runs the test is not this one's.
      testing::ContainsRegex("the database file /.*/db was cut short or could not be read"));
}

}  // namespace
}  // namespace talvocar::backend
