/*
 * Plays the hand screen and the chart screen by tapping named parts, then reads back texts, frames
 * and positions. The fixture's readers condense a part of the screen into a short string, so one
 * comparison covers a whole row or the state of the table. Each test starts the application anew,
 * but its steps build on one another: selections, highlights and elapsed time carry over, so a
 * step cannot be moved or removed alone.
 */
#include "pushfold/hand_names.h"
#include "pushfold/two_digits.h"
#include "support/app_test.h"
#include "ui/widgets/card_view.h"

namespace talvocar::pushfold {
namespace {

// The frame of a radio button, or of the heads-up switch, that is on.
constexpr int kOn = 2;
// The frames of a chart's cell.
constexpr int kFolded = 1;
// The cell of the chosen hand alternates between this frame and its folded or pushed one.
constexpr int kBlinking = 3;
constexpr int kPushed = 4;

class StudyTest : public AppTest {
 protected:
  void OpenHandScreen() { Enter("BTN_W_1"); }
  void OpenChartScreen() { Enter("BTN_W_2"); }

  // Taps the named parts from left to right. An empty string taps nothing, which a table of steps
  // can use for the opening state.
  void TapAll(std::string_view paths) {
    for (const std::string_view path : TokensOf(paths)) Tap(path);
  }

  // Needs a card view that holds a card: the cast throws for another type, and value() throws for
  // an empty view.
  std::string CardAt(std::string_view path) const {
    const Card card = dynamic_cast<const CardView&>(At(path)).card().value();
    return {LetterOf(card.rank()), "hsdc"[IndexOf(card.suit())]};
  }

  /// A row of radio buttons from number 1: '*' on, '-' off, nothing if hidden.
  std::string Radios(const std::string& prefix) const {
    // Buttons that the table does not use are hidden and add nothing, so the length tells how many
    // there are: "*---" is four with the first one on.
    std::string marks;
    for (int number = 1; number <= 8; ++number) {
      const std::string path = prefix + std::to_string(number);
      if (Shows(path)) marks += FrameAt(path) == kOn ? '*' : '-';
    }
    return marks;
  }

  /// The players, the antes, the heads-up switch, the chart's seats and its share.
  std::string Table() const {
    // "9 *--- -*------ 37.2%" means nine players, the first ante, no heads-up and the second of
    // eight seats.
    return TextAt("txt_player") + " " + Radios("RB_ANTE_") + (FrameAt("RB_HU_MAIN") == kOn ? " HU " : " ") +
           Radios("RB_POS_") + " " + TextAt("txt_pourcent");
  }

  /// The frames of one stack's row of the grid, from the small blind.
  std::string Row(int stack) const {
    // A grid cell is on frame 1 for a fold and 2 for a push, and two higher when highlighted, so
    // "44444333" is "22222111" under a highlight.
    std::string frames;
    for (int seat = 1; seat <= 8; ++seat) {
      const std::string path = "O_POF_" + TwoDigits(stack) + "_" + std::to_string(seat);
      if (Shows(path)) frames += std::to_string(FrameAt(path));
    }
    return frames;
  }

  // Rebuilds the range from the names of the cells: "Case_05_01" is row 5, column 1, and std::stoi
  // stops at the underscore. Only the pushed frame counts, so a cell caught blinking reads as
  // folded.
  Range Board() const {
    Range range;
    for (const auto& cell : At("iO_TABLE_DISPLAY").children()) {
      if (!cell->name().starts_with("Case_")) continue;
      range[HandClass::At(std::stoi(cell->name().substr(5)), std::stoi(cell->name().substr(8)))] =
          cell->frame() == kPushed;
    }
    return range;
  }

 private:
  void Enter(std::string_view button) {
    Start();
    OpenModule(button);
  }
};

TEST_F(StudyTest, ThePickerGivesTheHandItsFacesEquityAndVerdicts) {
  OpenHandScreen();
  const auto hand = [this] {
    return CardAt("P_CARD_1") + CardAt("P_CARD_2") + " " + TextAt("tPlayer_Win") + " " + TextAt("tPlayer_Tie");
  };
  EXPECT_EQ(hand(), "AhAs 84.94% 0.55%");
  EXPECT_EQ(Row(12), "22222222");

  Tap("P_CARD_2");
  EXPECT_EQ(TextAt("Titre"), "Select first card");
  TapAll("Titre BACK CARD_13");  // there is no way out but a hand
  EXPECT_EQ(TextAt("Titre"), "Select second card");
  // CARD_n has the rank n, with 11 to 14 for jack to ace.
  EXPECT_EQ(CardAt("CARD_13") + CardAt("CARD_14"), "KhAs");
  TapAll("TEXT_CARD14 CARD_11");  // the ranks no longer answer
  EXPECT_EQ(CardAt("CARD_SUITED_1") + CardAt("CARD_SUITED_2") + CardAt("CARD_OFSUITED_2"), "AhKhKs");
  Tap("CARD_OFSUITED_2");
  // The king was picked first, but the higher card leads the hand.
  EXPECT_EQ(hand(), "AhKs 64.51% 1.7%");

  TapAll("pencil CARD_2 CARD_7 CARD_SUITED_1");
  EXPECT_EQ(hand(), "7h2h 35.45% 5.43%");
  EXPECT_EQ(Row(10), "11111111");

  // The last tap lands above a cell of the grid, which must not take it.
  TapAll("P_CARD_1 CARD_2 CARD_2");
  // The same rank twice makes a pair at once, with no suits to choose.
  EXPECT_EQ(hand(), "2h2s 49.38% 1.9%");
  // At ten blinds the twos are pushed only from the five seats nearest the small blind. The second
  // ante makes them a push from all eight.
  EXPECT_EQ(Row(10), "22222111");
  Tap("RB_ANTE_2");
  EXPECT_EQ(Row(10), "22222222");
}

TEST_F(StudyTest, TheOverlayShowsTheCategoriesAndSwallowsOnePress) {
  OpenHandScreen();
  TapAll("P_CARD_1 CARD_14 CARD_13 CARD_OFSUITED_1 BtStatsT");
  // The opponent wins what the hand neither wins nor ties: 100 - 64.51 - 1.7 = 33.79.
  EXPECT_EQ(TextAt("iO_STATS/tVilain_Win"), "33.79%");
  EXPECT_EQ(TextAt("T_CombiL1"), "4 of the kind");
  EXPECT_EQ(TextAt("TP_Combi4/PourcentTxt"), "3.3%");
  EXPECT_EQ(TextAt("RP_Combi4/PourcentTxt"), "5.05%");
  Wait(1s);
  // The bar's length is the share itself, 45.57% of its part's width, once it has had a second to
  // get there.
  EXPECT_NEAR(At("TP_Combi7/iO_POURCENT_BARRE").width() / At("TP_Combi7").width(), 0.4557, 0.01);

  // The press closes the overlay and goes no further, or the grid would be gone too.
  Tap("BACK");
  EXPECT_FALSE(Shows("iO_STATS"));
  EXPECT_TRUE(Shows("O_GRID"));
}

TEST_F(StudyTest, TheGridFollowsTheTable) {
  OpenHandScreen();
  // Taps add up from step to step: the table shrinks from 9 players to 6, 4, 3 and 2. The grid has
  // one column fewer than there are players, except heads-up, where it keeps two.
  const struct {
    const char* taps;
    int label_frame;
    std::size_t columns;
    double width;
    const char* first_share;
  } steps[] = {{"", 1, 8, 78, "64.4%"},
               {"BT_PLAYER_MOINS", 4, 5, 126, "64.4%"},
               {"BT_PLAYER_MOINS RB_ANTE_2", 6, 3, 213, "78.1%"},
               {"BT_PLAYER_MOINS", 7, 2, 320, "78.1%"},
               {"BT_PLAYER_MOINS", 8, 2, 320, "42.0%"}};
  for (const auto& [taps, label_frame, columns, width, first_share] : steps) {
    SCOPED_TRACE(label_frame);
    TapAll(taps);
    EXPECT_EQ(FrameAt("iO_LIBELLE_POS"), label_frame);
    EXPECT_EQ(Row(10).size(), columns);
    EXPECT_EQ(At("O_POF_10_" + std::to_string(columns)).x(), -283);
    // Columns run from right to left with gaps of 3, and the last one stays at the left edge. With
    // eight columns of 78, the first is at -283 + 81 * 7 = 284.
    EXPECT_EQ(At("O_POF_10_1").x(), -283 + (width + 3) * static_cast<double>(columns - 1));
    EXPECT_EQ(TextAt("Pour_10_1"), first_share);
  }
  // Heads-up, the first column is the big blind's call and not a push, hence its own share of
  // 42.0%.
  EXPECT_EQ(TextAt("Pos_Name_1"), "BB calls");
}

TEST_F(StudyTest, OneRowAndOneColumnStayHighlightedUntilTappedAgain) {
  OpenHandScreen();
  TapAll("txt_BB05 txt_BB10 Pos_Name_2 P_CARD_1 CARD_2 CARD_2");
  // The second cell lies in both the highlighted row and column, but is raised only once.
  EXPECT_EQ(Row(10), "44444333");
  EXPECT_EQ(Row(1), "24222222");
  // Choosing row 10 has taken the highlight from row 5.
  EXPECT_EQ(FrameAt("O_POF_05_1"), 2);
  Tap("txt_BB10");
  // The row's highlight is off while the column's stays; each is switched off by its own label.
  EXPECT_EQ(Row(10), "24222111");
  Tap("Pos_Name_2");
  EXPECT_EQ(Row(10), "22222111");
}

TEST_F(StudyTest, ACellOpensItsChartWhereTheHandBlinks) {
  OpenHandScreen();
  TapAll("P_CARD_1 CARD_13 CARD_9 CARD_OFSUITED_1 O_POF_10_2");
  for (const char* hidden : {"O_GRID", "BACK", "P_CARD_1", "BtStats", "txt_BB01"}) EXPECT_FALSE(Shows(hidden));
  EXPECT_EQ(TextAt("txt_BB") + " " + Table(), "10 9 *--- -*------ 37.2%");

  const auto after = [this](Seconds time) {
    Wait(time);
    return FrameAt("Case_05_01");
  };
  // Time adds up over these calls: folded at 0.39 s, blinking at 0.41 s, folded again at 0.61 s.
  // The blink therefore starts after 0.4 s and changes every 0.2 s.
  EXPECT_EQ(after(0.39s), kFolded);
  EXPECT_EQ(after(0.02s), kBlinking);
  EXPECT_EQ(after(0.2s), kFolded);
  Tap("RB_ANTE_2");
  // The new ante does not restart the blink, but it turns the hand into a push, so the frame in
  // between is now the pushed one.
  EXPECT_EQ(after(0.2s), kBlinking);
  EXPECT_EQ(after(0.2s), kPushed);

  // Closed in mid-blink. The grid has followed the ante meanwhile.
  Tap("CLOSE_CHART");
  Wait(1s);
  EXPECT_FALSE(Shows("iO_TABLE_DISPLAY") || Shows("O_CHART_PARAM"));
  EXPECT_EQ(Row(10), "22111111");

  // A share opens the chart just as its cell does, here for 3 blinds and seat 8, and the blink's
  // first 0.4 s begin afresh.
  Tap("Pour_03_8");
  EXPECT_EQ(TextAt("txt_BB") + " " + Table(), "3 9 -*-- -------* 44.9%");
  EXPECT_NE(after(0.39s), kBlinking);
  EXPECT_EQ(after(0.02s), kBlinking);
}

TEST_F(StudyTest, ASeatsNameInTheBarChoosesTheSeatAndHighlightsItsColumn) {
  OpenHandScreen();
  TapAll("O_POF_10_2 O_CHART_PARAM/Pos_Name_3");
  EXPECT_EQ(Table(), "9 *--- --*----- 33.1%");
  Tap("RB_POS_4");  // a chip only chooses
  EXPECT_EQ(Table(), "9 *--- ---*---- 26.6%");
  Tap("CLOSE_CHART");
  // Column 3 keeps the highlight that the name gave it, although the chip has since moved the
  // chart to seat 4.
  EXPECT_EQ(Row(10), "22422222");
}

TEST_F(StudyTest, AnAntePulsesOnceWhenItIsTurnedOn) {
  OpenHandScreen();
  const auto after = [this](std::string_view taps, Seconds time) {
    TapAll(taps);
    Wait(time);
    return At("O_ICONE_ANTE2").scale();
  };
  // In mid-pulse at 0.2 s the icon is a tenth larger; by 0.4 s it is back to its size. Tapping the
  // ante that is already on starts no pulse.
  EXPECT_DOUBLE_EQ(after("RB_ANTE_2", 0.2s), 1.1);
  EXPECT_DOUBLE_EQ(after("RB_ANTE_1 RB_ANTE_2", 0.4s), 1);
  EXPECT_DOUBLE_EQ(after("RB_ANTE_2", 0.2s), 1);
}

TEST_F(StudyTest, TheChartShowsItsRangeAndStepsTheStackWithinBounds) {
  OpenChartScreen();
  EXPECT_FALSE(Shows("CLOSE_CHART") || Shows("O_GRID"));
  EXPECT_EQ(TextAt("RANGE"), "22+ Ax+ K6s+ KTo+ Q8s+ QTo+ J8s+ JTo T8s+ 97s+ 87s 76s");
  Wait(0.5s);  // a blinking cell would be missing from the board now
  // Parses the shown text back into a range, so the board and its description must agree on each
  // class.
  EXPECT_EQ(NamesOf(Board()), NamesOf(MakeTable(TextAt("RANGE"))));
  // The cells on either side of the diagonal both read AK, but show their second letter in
  // different text parts.
  EXPECT_EQ(TextAt("Case_00_01/t_CASE_1") + TextAt("Case_00_01/t_CASE_2_b"), "AK");
  EXPECT_EQ(TextAt("Case_01_00/t_CASE_1") + TextAt("Case_01_00/t_CASE_2_r"), "AK");

  TapAll("RB_POS_8 BT_BB_PLUS BT_BB_PLUS BT_BB_PLUS");
  EXPECT_EQ(TextAt("txt_BB") + " " + TextAt("txt_pourcent"), "12 8.87%");
  Tap("RB_POS_1");
  // From 12 down to 1 takes at most eleven steps, so thirteen taps also prove that the stack stops
  // at 1.
  for (int taps = 0; taps < 13; ++taps) Tap("BT_BB_MOINS");
  EXPECT_EQ(TextAt("txt_BB") + " " + TextAt("txt_pourcent"), "1 100%");
  // 100% means the whole chart, 13 by 13 classes.
  EXPECT_EQ(ClassCount(Board()), 169);
}

TEST_F(StudyTest, HeadsUpSavesAndRestoresTheTable) {
  OpenChartScreen();
  // Each row's state results from all the taps up to it. Plus does nothing at nine players, so the
  // first row is also the opening table. Switching heads-up off brings back the nine players, the
  // fourth ante and the eighth seat, whatever was tapped meanwhile.
  const std::pair<const char*, const char*> steps[] = {
      {"BT_PLAYER_PLUS", "9 *--- -*------ 37.2%"},
      {"RB_ANTE_4 RB_POS_8", "9 ---* -------* 25.4%"},
      {"RB_HU_MAIN", "2 * HU -* 64.4%"},
      {"RB_POS_1 RB_ANTE_1 BT_PLAYER_MOINS", "2 * HU *- 42.0%"},
      {"RB_HU_MAIN", "9 ---* -------* 25.4%"},
      // A seat that the table lacks becomes its earliest one.
      {"BT_PLAYER_MOINS", "6 ---* ----* 35.5%"},
      {"BT_PLAYER_MOINS", "4 ---* --* 46.1%"},
      {"BT_PLAYER_MOINS RB_POS_1", "3 ---* *- 88.1%"},
      {"BT_PLAYER_MOINS", "2 * HU -* 64.4%"},
      {"BT_PLAYER_PLUS", "3 ---* *- 88.1%"},
      {"BT_PLAYER_PLUS BT_PLAYER_PLUS RB_ANTE_3 RB_POS_4", "6 --*- ---*- 34.9%"},
      // The plus button leaves heads-up for three players, whatever was saved.
      {"RB_HU_MAIN BT_PLAYER_PLUS", "3 --*- -* 50.8%"},
  };
  for (const auto& [taps, table] : steps) {
    TapAll(taps);
    EXPECT_EQ(Table(), table) << taps;
  }

  Tap("BACK");
  EXPECT_FALSE(Shows("O_NASH"));
  Wait(2s);
  OpenModule("BTN_W_2");
  // Reopened without a restart, the screen is back at its opening table: neither the players nor
  // the saved state survive leaving it.
  EXPECT_EQ(Table(), steps[0].second);
}

TEST_F(StudyTest, HelpExplainsTheViewThatShows) {
  OpenHandScreen();
  Tap("HELP");
  EXPECT_EQ(TextAt("O_HELP/title"), "Push or fold");
  // The cell opens the chart within the hand screen, so help has to go by the view on show, not by
  // the button that led there.
  TapAll("CLOSE_MAIN O_POF_01_1 HELP");
  EXPECT_EQ(TextAt("O_HELP/title"), "The range chart");
  // The chart's bar and switches are explained there too.
  Swipe(kStage.center(), -200);
  EXPECT_EQ(TextAt("O_HELP/title"), "The seats");
}

}  // namespace
}  // namespace talvocar::pushfold
