/*
 * Moves a clock by hand to show which repeated failures are written, which are only counted, and
 * when the count comes out.
 */
#include "backend/failure_log.h"

#include <gtest/gtest.h>

#include <sstream>

namespace talvocar::backend {
namespace {

using namespace std::chrono_literals;

TEST(FailureLog, WritesAFailureThatRepeatsOnceASecondWithTheCountOfTheOthers) {
  std::ostringstream out;
  std::chrono::steady_clock::time_point now{};
  {
    FailureLog log(out, [&] { return now; });
    log.Write("A request failed: database or disk is full");
    // The repeats at 300, 600 and 900 ms are held back; the next one, at 1000 ms, is written and
    // tells of those 3.
    for (int repeat = 0; repeat < 3; ++repeat) {
      now += 300ms;
      log.Write("A request failed: database or disk is full");
    }
    log.Write("A request failed: disk I/O error");  // another failure, at once
    now += 100ms;                                   // a second after the first line
    log.Write("A request failed: database or disk is full");
    now += 5s;
    log.Write("A request failed: database or disk is full");  // nothing held back since
    // The last line was at 6 s, so both writes at 6.999 s are held back until the log is destroyed
    // at the block's end.
    now += 999ms;
    log.Write("A request failed: database or disk is full");
    log.Write("A request failed: database or disk is full");
    EXPECT_EQ(out.str(),
              "A request failed: database or disk is full\n"
              "A request failed: disk I/O error\n"
              "A request failed: database or disk is full (3 more since its last line)\n"
              "A request failed: database or disk is full\n");
  }
  EXPECT_TRUE(out.str().ends_with("\nA request failed: database or disk is full (2 more since its last line)\n"))
      << "the count left is told at the end";
}

}  // namespace
}  // namespace talvocar::backend
