#include <gtest/gtest.h>

#include "pushfold/trainer/choice_groups.h"
#include "pushfold/trainer/summary.h"

namespace talvocar::pushfold {
namespace {

/// From a mark for each member: "x-x".
template <std::size_t kSize>
std::array<bool, kSize> Marked(const char* marks) {
  std::array<bool, kSize> group{};
  for (std::size_t i = 0; i < kSize; ++i) group[i] = marks[i] == 'x';
  return group;
}

TEST(TrainerSettings, TheSummaryPutsTheChoicesInWords) {
  const struct {
    const char* seats;
    const char* stacks;
    const char* antes;
    const char* summary;
  } cases[] = {
      {"xxx", "xxx", "xxxx", "All positions, from UTG to SB\rAll BB, from 2 to 10\rAll Ante, from 0 to 20% "},
      {"x--", "x--", "x---", "from Hj-3 to Hj-1\rfrom 2 to 4 Big Blinds\rNo ante"},
      {"-x-", "-x-", "--x-", "from Hj to CO\rfrom 5 to 7 Big Blinds\rante 12.5 %"},
      {"--x", "--x", "x--x", "from BTN to SB\rfrom 8 to 10 Big Blinds\rNo ante, 20 %"},
      {"xx-", "xx-", "-x-x", "from Hj-3 to CO\rfrom 2 to 7 Big Blinds\rAnte 10 %, 20 %"},
      {"-xx", "-xx", "xxx-", "from Hj to SB\rfrom 5 to 10 Big Blinds\rNo ante, 10 %, 12.5 %"},
      {"x-x", "x-x", "-xxx", "from Hj-3 to Hj-1 and BTN to SB\rfrom 2-4 and 8-10 Big Blinds\rAnte 10 %, 12.5 %, 20 %"},
  };
  for (const auto& [seats, stacks, antes, summary] : cases) {
    const TrainingChoices choices = ChoicesOf({Marked<3>(seats), Marked<3>(stacks), Marked<4>(antes), {true, false}});
    EXPECT_EQ(CreateLibelleCustom(choices, false), summary);
    EXPECT_EQ(ChoicesOf(GroupsOf(choices)), choices);
  }
  EXPECT_EQ(CreateLibelleCustom({}, false), "All positions, from UTG to SB\rAll BB, from 1 to 10\rNo ante");
}

TEST(TrainerSettings, EverySetOfAntesHasItsOwnLine) {
  const struct {
    const char* antes;
    const char* line;
  } cases[] = {
      {"xxxx", "All Ante, from 0 to 20% "},
      {"x---", "No ante"},
      {"-x--", "ante 10 %"},
      {"--x-", "ante 12.5 %"},
      {"---x", "ante 20 %"},
      {"xx--", "No ante, 10 %"},
      {"x-x-", "No ante, 12.5 %"},
      {"x--x", "No ante, 20 %"},
      {"-xx-", "Ante 10 %, 12.5 %"},
      {"-x-x", "Ante 10 %, 20 %"},
      {"--xx", "Ante 12.5 %, 20 %"},
      {"xxx-", "No ante, 10 %, 12.5 %"},
      {"xx-x", "No ante, 10 %, 20 %"},
      {"x-xx", "No ante, 12.5 %, 20 %"},
      {"-xxx", "Ante 10 %, 12.5 %, 20 %"},
  };
  for (const auto& [antes, line] : cases) {
    const std::string summary = CreateLibelleCustom({.antes = Marked<4>(antes)}, false);
    EXPECT_EQ(summary.substr(summary.rfind('\r') + 1), line) << antes;
  }
}

TEST(TrainerSettings, HeadsUpNamesItsSeatsAndHasNoAnte) {
  const auto summary = [](const char* seats) {
    return CreateLibelleCustom(ChoicesOf({Marked<3>("x--"), Marked<3>("-x-"), Marked<4>("---x"), Marked<2>(seats)}),
                               true);
  };
  EXPECT_EQ(summary("xx"), "Heads Up: SB and BB\rfrom 5 to 7 Big Blinds\rNo ante");
  EXPECT_EQ(summary("x-"), "Heads Up: Small Blind\rfrom 5 to 7 Big Blinds\rNo ante");
  EXPECT_EQ(summary("-x"), "Heads Up: Big Blind\rfrom 5 to 7 Big Blinds\rNo ante");
}

TEST(TrainerSettings, StoredFlagsThatMissEveryBundleLeaveNoGroupEmpty) {
  const ChoiceGroups groups = GroupsOf({.stacks = Marked<10>("x---------"), .positions = Marked<8>("--x-----")});
  EXPECT_EQ(groups.BBTab, Marked<3>("xxx"));
  EXPECT_EQ(groups.PosTab, Marked<3>("xxx"));
}

}  // namespace
}  // namespace talvocar::pushfold
