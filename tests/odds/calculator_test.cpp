/*
 * Drives the odds calculator through its screen, for hold'em and short deck. Helpers tap cards
 * into the hands, the board and the dead cards, then read the table and the results back as short
 * strings, so that one comparison covers the whole state. Most tests share one table, aces against
 * kings on 2d 7c 9h. It leaves 45 unseen cards and so 45 * 44 / 2 = 990 ways to deal the turn and
 * river, from which the expected percentages follow. The last tests save tables, start the app
 * again and load them.
 */
#include "app/app.h"
#include "games/cards/card_literal.h"
#include "stage/search.h"
#include "stage/text.h"
#include "support/app_test.h"

namespace talvocar::odds {
namespace {

constexpr const char* kHoldem = "BTN_W_4";
constexpr const char* kShortDeck = "BTN_W_5";

class CalculatorTest : public AppTest {
 protected:
  void Open(const char* game) {
    Start();
    OpenModule(game);
  }

  void Reopen(const char* game) {
    Tap("iODDS_MAIN/CLOSE_MAIN");
    Wait(2s);
    OpenModule(game);
  }

  /// Picks each card in the open card dialog.
  void Pick(std::string_view names) {
    for (const Card card : CardsNamed(names)) {
      Tap("COL_CARD_" + std::to_string(IndexOf(card.suit()) + 1));
      // Names have two digits, from C_02 up to C_14 for the ace.
      Tap((card.rank() < Rank::kTen ? "C_0" : "C_") + std::to_string(ValueOf(card.rank())));
    }
  }

  void Enter(std::string_view place, std::string_view names) {
    Tap(place);
    Pick(names);
  }

  void EnterFlop(std::string_view names) {
    // Each name takes three characters with its space, so the cards start at 0, 3 and 6.
    for (int card = 0; card < 3; ++card) Enter("DUMMY_FLOP" + std::to_string(card + 1), names.substr(3 * card, 2));
  }

  void EnterAcesAgainstKings() {
    Enter("DUMMY_HAND_1", "As Ah");
    Enter("DUMMY_HAND_2", "Ks Kh");
    EnterFlop("2d 7c 9h");
  }

  /// One of the calculator's own parts. Its dialogs and its panel have parts of the same names.
  const Node& Own(std::string_view name) const {
    const auto& parts = At("iODDS_MAIN").children();
    return **std::find_if(parts.begin(), parts.end(), [&](const auto& part) { return part->name() == name; });
  }

  /// The cards on the table, or in a thumbnail, with "--" for an empty place: hands | board | dead cards.
  std::string Cards(const std::string& thumbnail = "") const {
    std::string text;
    for (const std::string name : {"HAND_1_1", "HAND_1_2", "HAND_2_1", "HAND_2_2", "HAND_3_1", "HAND_3_2", "BOARD_1",
                                   "BOARD_2", "BOARD_3", "BOARD_4", "FC_1", "FC_2", "FC_3", "FC_4"}) {
      if (name == "BOARD_1" || name == "FC_1") text += "| ";
      // Frame 1 is an empty place: it gives id 0, for which there is no card.
      const auto card = Card::FromId((thumbnail.empty() ? Own(name) : At(thumbnail + "/" + name)).frame() - 1);
      text += card ? std::string{LetterOf(card->rank()), "hsdc"[IndexOf(card->suit())], ' '} : "-- ";
    }
    return text.substr(0, text.size() - 1);
  }

  /// The win and tie texts of the results that show on the calculator, with a star on the green one.
  std::string Results() const {
    std::string text;
    for (const char* name : {"H1_RESULT", "H2_RESULT", "H3_RESULT"}) {
      const auto* win = dynamic_cast<const Text*>(FindVisible(Own(name), "WIN"));
      const auto* tie = dynamic_cast<const Text*>(FindVisible(Own(name), "TIE"));
      // The star has to agree with the colour, so the texts need only one mark for both.
      const bool green = win->style().color == Color::Rgb(0x00FF00);
      EXPECT_TRUE(!Own(name).visible() || green == (FindVisible(Own(name), "star") != nullptr)) << name;
      const char* star = green ? "*" : "";
      text += Own(name).visible() ? "[" + win->text() + star + ", " + tie->text() + "]" : "[]";
    }
    return text;
  }

  std::string Asking() const { return TextAt("iO_PICK/TXT_HAND") + ", " + TextAt("iO_PICK/TXT_CARD"); }

  /// Those of the names that show.
  std::string Showing(std::initializer_list<const char*> names) const {
    std::string shown;
    for (const char* name : names) {
      if (Shows(name)) shown += (shown.empty() ? "" : " ") + std::string(name);
    }
    return shown;
  }

  std::string Guides() const {
    return Showing({"TXT_HAND1", "TXT_HAND3", "iODDS_MAIN/TXT_FLOP", "TXT_INTRO1", "RAZ_PLAYER1", "RAZ_PLAYER3",
                    "RAZ_FLOP", "RAZ_TURN", "RAZ_FLASH", "DUMMY_COMBI", "iO_ODDS_STATS_MINI"});
  }

  void SaveTo(const std::string& slot) {
    Tap("BT_SAVE");
    Tap(slot);
    Tap("O_YESNO/O_BTN_YES");
  }
};

constexpr const char* kEmptyTable = "-- -- -- -- -- -- | -- -- -- -- | -- -- -- --";

TEST_F(CalculatorTest, ShowsTheOddsAsSoonAsTheTableAllows) {
  Open(kHoldem);
  EXPECT_EQ(TextAt("TXT_TITLE"), "HOLD'EM");
  EXPECT_EQ(Guides(), "TXT_HAND1 TXT_HAND3 iODDS_MAIN/TXT_FLOP TXT_INTRO1");

  Enter("DUMMY_TURN", "Kd");
  EXPECT_EQ(Guides(), "TXT_HAND1 TXT_HAND3 iODDS_MAIN/TXT_FLOP RAZ_TURN");
  Enter("DUMMY_HAND_1", "As Ah");
  // Two cards and a turn are not enough: results wait for the flop.
  EXPECT_EQ(Results(), "[][][]");
  EnterFlop("2d 7c 9h");
  EXPECT_EQ(Results(), "[100 %*, 0.00 %][][]");
  Enter("DUMMY_HAND_2", "Ks Kh");
  // With the king on the turn only the two remaining aces save hand 1, 2 of 44 river cards or 4.55
  // %.
  EXPECT_EQ(Results(), "[4.55 %, 0.00 %][95.45 %*, 0.00 %][]");

  Enter("DUMMY_HAND_3", "2c");
  Tap("CLOSE_PICK");
  // A hand with one card hides the results of the complete ones as well.
  EXPECT_EQ(Results(), "[][][]");
  EXPECT_EQ(Guides(), "RAZ_PLAYER1 RAZ_PLAYER3 RAZ_FLOP RAZ_TURN");
}

TEST_F(CalculatorTest, EachResetClearsItsPartAndWorksTheOddsOutAgain) {
  Open(kHoldem);
  EnterAcesAgainstKings();
  Enter("DUMMY_TURN", "Kd");
  Enter("DUMMY_FLASH", "Ac");
  Enter("DUMMY_FLASH", "Ad");
  EXPECT_EQ(Cards(), "As Ah Ks Kh -- -- | 2d 7c 9h Kd | Ac Ad -- --");
  // Both aces that could help are dead, so hand 1 falls from 4.55 % to nothing.
  EXPECT_EQ(Results(), "[0.00 %, 0.00 %][100 %*, 0.00 %][]");
  Tap("RAZ_FLASH");
  Tap("RAZ_TURN");
  EXPECT_EQ(Results(), "[91.62 %*, 0.00 %][8.38 %, 0.00 %][]");
  Tap("RAZ_PLAYER1");
  EXPECT_EQ(Results(), "[][100 %*, 0.00 %][]");
  Enter("DUMMY_TURN", "Kd");
  Enter("DUMMY_FLASH", "Ac");
  Tap("RAZ_FLOP");
  // Clearing the flop takes the turn with it, but not the dead cards.
  EXPECT_EQ(Cards(), "-- -- Ks Kh -- -- | -- -- -- -- | Ac -- -- --");
  Tap("BT_ERASEt");
  EXPECT_EQ(Cards(), kEmptyTable);
}

TEST_F(CalculatorTest, TheCardDialogFillsAHandAndThenEditsIt) {
  Open(kHoldem);
  Tap("DUMMY_HAND_2");
  EXPECT_EQ(Asking(), "HAND 2, CARD 1");
  Tap("C_14");  // no suit yet
  EXPECT_EQ(Cards(), kEmptyTable);
  Pick("Qd");
  EXPECT_EQ(Asking(), "HAND 2, CARD 2");
  // The suit is forgotten after each card, so the ranks are blank again.
  EXPECT_EQ(FrameAt("C_14"), 1);
  EXPECT_EQ(Showing({"CB_2", "CB_3", "SELECT_1", "SELECT_2"}), "CB_2 SELECT_2");
  Pick("Qd");  // moves it, which leaves the first card to ask for
  EXPECT_EQ(Asking(), "HAND 2, CARD 1");
  Pick("5s");
  EXPECT_FALSE(Shows("iO_PICK"));

  Tap("DUMMY_HAND_2");
  // On a filled hand the dialog starts with the suit of its first card, the five of spades, so the
  // ranks show spades.
  EXPECT_EQ(FrameAt("C_14"), CardNamed("As").id() + 1);
  EXPECT_EQ(Showing({"PAS_05", "PAS_12"}), "PAS_05");
  EXPECT_EQ(At("C_05").alpha(), 0.8);
  // No suit is tapped here: the spades already chosen make this the six of spades.
  Tap("C_06");
  EXPECT_EQ(Asking(), "HAND 2, CARD 2");
  EXPECT_EQ(Showing({"PAS_05", "PAS_12"}), "PAS_12");
  // A tap on the marked card keeps it and ends the dialog.
  Tap("PAS_12");
  EXPECT_FALSE(Shows("iO_PICK"));
  EXPECT_EQ(Cards(), "-- -- 6s Qd -- -- | -- -- -- -- | -- -- -- --");
}

TEST_F(CalculatorTest, AShortRowMovesTowardsTheMiddleWithItsFrame) {
  Open(kHoldem);
  const auto selected_x = [this](const char* place) {
    Tap(place);
    const double x = At("CB_1").x();
    EXPECT_EQ(At("SELECT_1").x(), x) << place;
    // Closes the dialog, so that the next tap reaches the table.
    Tap("CLOSE_PICK");
    return x;
  };
  const double of_four = selected_x("DUMMY_FLASH");
  EXPECT_EQ(selected_x("DUMMY_HAND_1"), of_four + 150);
  EXPECT_EQ(selected_x("DUMMY_TURN"), of_four + 200);
}

TEST_F(CalculatorTest, APickedCardMovesFromWhereverItLay) {
  Open(kHoldem);
  EnterAcesAgainstKings();
  for (const char* card : {"3c", "4c", "5c", "6c"}) Enter("DUMMY_FLASH", card);
  Tap("DUMMY_FLASH");
  EXPECT_EQ(Asking(), "DEAD, CARD 1");
  Tap("CB_3");
  EXPECT_EQ(Asking(), "DEAD, CARD 3");
  Pick("7c");
  Enter("DUMMY_TURN", "3c");
  Tap("DUMMY_FLOP2");
  EXPECT_EQ(Asking(), "FLOP, CARD 2");
  Pick("As");
  // Each pick left a gap where the card had been: 7c went from the flop to the third dead place,
  // over 5c, 3c from the dead cards to the turn, and As from hand 1 to the flop. Hand 1 is now
  // incomplete, hence no results.
  EXPECT_EQ(Cards(), "-- Ah Ks Kh -- -- | 2d As 9h 3c | -- 4c 7c 6c");
  EXPECT_EQ(Results(), "[][][]");
}

TEST_F(CalculatorTest, APeekShowsTheTableAsItIsNowAndTheNextPressOnlyEndsIt) {
  Open(kHoldem);
  EnterAcesAgainstKings();
  // Replaces the king of spades and leaves the dialog open, asking for the second card.
  Enter("DUMMY_HAND_2", "Ad");
  Tap("BT_MAINt");
  EXPECT_EQ(Showing({"iO_PICK", "iODDS_MAIN/CLOSE_MAIN", "BT_LOAD", "BT_SAVEt", "BT_ERASE"}), "");
  EXPECT_THAT(Results(), testing::Not(testing::HasSubstr("91.62")));

  // This press is used up by ending the peek: the dialog returns with its question, and the flop
  // is still there below.
  Tap("RAZ_FLOP");
  EXPECT_EQ(Asking(), "HAND 2, CARD 2");
  Pick("Ac");
  EXPECT_EQ(Cards(), "As Ah Ad Ac -- -- | 2d 7c 9h -- | -- -- -- --");
  Tap("BT_ERASE");
  EXPECT_EQ(Cards(), kEmptyTable);
}

TEST_F(CalculatorTest, TheEnlargedPanelSwitchesStreetsAndShrinksBackToTheRiver) {
  Open(kHoldem);
  EnterAcesAgainstKings();
  // One of the 990 deals, the one with both remaining aces.
  EXPECT_EQ(TextAt("H1_Combi1/PourcentTxt"), "0.10 %");
  // A 990th of the width is less than one unit and is cut to nothing, though the text still shows
  // 0.10 %.
  EXPECT_EQ(At("H1_Combi1/iO_POURCENT_BARRE").width(), 0);
  // Kings end as a single pair in 512 deals: 34 cards match neither them nor the flop, and of
  // their 561 pairings 49 are pairs themselves.
  EXPECT_EQ(At("H2_Combi7/iO_POURCENT_BARRE").width(), std::trunc(At("H2_Combi7").width() * 512 / 990));
  EXPECT_EQ(At("H3_Combi7").alpha(), 0.1);
  EXPECT_FALSE(Shows("H3_Combi7/PourcentTxt"));

  for (int visit = 0; visit < 2; ++visit) {
    EXPECT_EQ(FrameAt("RB_TURN"), 1);
    EXPECT_EQ(FrameAt("RB_RIVER"), 1);
    Tap("iO_ODDS_STATS_MINI");
    EXPECT_EQ(FrameAt("RB_RIVER"), 2);
    Tap("RB_TURN");
    EXPECT_EQ(FrameAt("RB_TURN"), 2);
    EXPECT_EQ(FrameAt("RB_RIVER"), 1);
    // By the turn only two kings of 45 cards put hand 1 behind: 43 / 45 is 95.56 %.
    EXPECT_EQ(TextAt("iO_ODDS_STATS_MINI/H1_RESULT/WIN"), "95.56 %");
    EXPECT_EQ(TextAt("H1_Combi5/PourcentTxt"), "4.44 %");
    Tap("dRB_TURNRIVER");
    EXPECT_EQ(TextAt("iO_ODDS_STATS_MINI/H1_RESULT/WIN"), "91.62 %");
    Tap("dRB_TURNRIVER");
    Tap("RAZ_FLOP");  // it lies under the panel
    // The panel closes while it shows the turn, yet the small view must return to the river. The
    // second visit proves that the buttons were reset too.
    Tap("CLOSE_STATS");
    EXPECT_EQ(Results(), "[91.62 %*, 0.00 %][8.38 %, 0.00 %][]");
    // Three aces by the river: one of two aces with one of the 34 cards that pair nothing, 68 of
    // 990.
    EXPECT_EQ(TextAt("H1_Combi5/PourcentTxt"), "6.87 %");
  }
}

TEST_F(CalculatorTest, ShortDeckHasItsOwnCardsOrderAndOdds) {
  Open(kShortDeck);
  EXPECT_EQ(TextAt("TXT_TITLE"), "SHORT DECK");
  Tap("DUMMY_HAND_1");
  EXPECT_EQ(Showing({"C_02", "C_05", "C_06"}), "C_06");
  Pick("As Ks");
  Enter("DUMMY_HAND_2", "Qh Qd");
  EnterFlop("6c 7d 8h");
  // A deck of 36 leaves 29 cards and 406 deals: 187 wins for hand 1, 191 for hand 2 and 28 ties,
  // which both hands show.
  EXPECT_EQ(Results(), "[46.06 %, 6.90 %][47.04 %*, 6.90 %][]");
  EXPECT_EQ(TextAt("T_CombiL2") + TextAt("T_CombiL3") + TextAt("T_CombiL4"), "FLUSHFULL3 kind");
}

TEST_F(CalculatorTest, ASavedTableSurvivesARestartInItsOwnGame) {
  constexpr const char* kSaved = "As Ah Ks Kh -- -- | 2d 7c 9h Kd | 3c -- -- --";
  Open(kHoldem);
  EnterAcesAgainstKings();
  Enter("DUMMY_TURN", "Kd");
  Enter("DUMMY_FLASH", "3c");
  Tap("BT_SAVE");
  EXPECT_EQ(TextAt("Titre"), "Save Hands");
  Tap("O_SLOT_1");
  EXPECT_EQ(TextAt("O_YESNO/LEBELLE"), "Do you want to overwrite this slot ?");
  Tap("O_YESNO/O_BTN_NO");
  Tap("O_SLOT_3");
  Tap("O_YESNO/O_BTN_YES");
  EXPECT_EQ(Showing({"O_YESNO", "iO_LOADSAVE"}), "");

  // Starts the app anew, so the slot checked next has been through storage.
  Open(kShortDeck);
  EXPECT_EQ(app().gODDS_SaveHand[0][2], (SavedHand{{{{26, 13}, {25, 12}, {}}}, {27, 45, 8, 38}, {41}}));
  Enter("DUMMY_HAND_3", "6h 6d");
  SaveTo("O_SLOT_3");
  // The same slot number in the other game: the hold'em table saved in slot 3 must not be touched,
  // as the thumbnail below confirms.
  EXPECT_EQ(app().gODDS_SaveHand[2][2].hands[2], (SavedHand::Ids{5, 31}));

  Reopen(kHoldem);
  EXPECT_EQ(Cards(), kEmptyTable);
  Tap("BT_LOAD");
  EXPECT_EQ(Cards("O_SLOT_1"), kEmptyTable);
  EXPECT_EQ(Cards("O_SLOT_3"), kSaved);
  Tap("O_SLOT_3");
  // The dead 3c leaves 43 river cards, so the two aces are worth 4.65 % instead of 4.55 %.
  EXPECT_EQ(Results(), "[4.65 %, 0.00 %][95.35 %*, 0.00 %][]");
  Tap("BT_LOAD");
  Tap("CLOSE_LS");
  EXPECT_EQ(Cards(), kSaved);
  Tap("BT_LOAD");
  Tap("O_SLOT_1");
  // Loading an empty slot clears the table, whereas closing the dialog left it alone.
  EXPECT_EQ(Cards(), kEmptyTable);
  EXPECT_EQ(Results(), "[][][]");
}

TEST_F(CalculatorTest, AnUnsoundSlotIsEmptyAndTheOthersAreKept) {
  Start();
  // The first slot holds an id past 52, the second the same card on the board and among the dead,
  // the third a five of hearts, which short deck does not have. Only the fourth is sound.
  app().gODDS_SaveHand[2] = {SavedHand{.board = {13, 53}}, SavedHand{.board = {13}, .dead = {13}},
                             SavedHand{.board = {13, 4}}, SavedHand{.board = {13, 5}}};
  app().SaveUserId();
  Open(kShortDeck);
  // The sound slot goes first, so that the next one has cards on the table to clear.
  for (const std::string slot : {"O_SLOT_4", "O_SLOT_1", "O_SLOT_2", "O_SLOT_3"}) {
    const char* expected = slot == "O_SLOT_4" ? "-- -- -- -- -- -- | Ah 6h -- -- | -- -- -- --" : kEmptyTable;
    Tap("BT_LOAD");
    EXPECT_EQ(Cards(slot), expected) << slot;
    Tap(slot);
    EXPECT_EQ(Cards(), expected) << slot;
  }
}

}  // namespace
}  // namespace talvocar::odds
