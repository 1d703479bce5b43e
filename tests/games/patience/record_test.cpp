/*
 * Checks how a patience record is read from its two rows, the card ids of the grid and the running
 * totals, and what it answers when either is too short, too long or not made of possible values.
 */
#include "games/patience/record.h"

#include <gtest/gtest.h>

#include <cmath>

namespace talvocar::patience {
namespace {

TEST(PatienceRecord, RefusesWhatIsNoCardOrNoTotal) {
  const GameRecord unsound[] = {
      {},           {{1, 2, 3}},   {{1, 53}, {20}}, {{1, -1}, {20}}, {{1.5}, {20}}, {{NAN}, {20}}, {{1}, {20, NAN}},
      {{1}, {-20}}, {{1}, {20.5}}, {{1}, {1e10}},
  };
  for (const GameRecord& rows : unsound) EXPECT_FALSE(Record::FromRows(rows)) << testing::PrintToString(rows);
}

TEST(PatienceRecord, AShortRecordKeepsItsLastTotal) {
  const GameRecord rows = {{52, 0, 1}, {20, 270}};
  const Record record = Record::FromRows(rows).value();
  EXPECT_EQ(record.ToRows(), rows);
  EXPECT_EQ(record.TotalAfter(1), 20);
  EXPECT_EQ(record.TotalAfter(2), 270);
  // Past its end a record repeats its last total, so ten lines still give 270; without totals the
  // answer is 0.
  EXPECT_EQ(record.TotalAfter(10), 270);
  EXPECT_EQ(Record::FromRows({{}, {}}).value().TotalAfter(1), 0);
}

TEST(PatienceRecord, ALongGridIsCutToItsPlaces) {
  EXPECT_EQ(Record::FromRows({std::vector<double>(30, 7), {20}}).value().grid.size(), 25U);
}

}  // namespace
}  // namespace talvocar::patience
