/*
 * Plays the nuts game by tapping cards on a seeded table and checks scores, slots, uploads and
 * duels. A hand shows its cards, starts its bar 0.4 s later and is judged when a fifth card lands
 * in the slots; then a prompt waits for a tap before the next hand. The helpers follow that cycle,
 * and each leaves the game where the next one expects it. Most waits are sums of these times, so
 * changing one of them shifts the scores and rows expected further on.
 */
#include <string>
#include <vector>

#include "games/cards/card_literal.h"
#include "games/game_test.h"
#include "games/nuts/answer.h"
#include "games/nuts/schedule.h"
#include "games/nuts/table_card.h"

namespace talvocar::nuts {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// The first hand of seed 1000 holds this straight and the jack of clubs.
constexpr const char* kStraight = "5s 8d 7c 4h 6s";
// A wrong five: the straight with the jack in place of the six.
constexpr const char* kJackHigh = "5s 8d 7c 4h Jc";
// The time that a tapped card needs to reach its slot.
constexpr Seconds kFlight = 0.3s;

class NutsGame : public GameTest {
 protected:
  void SetUp() override { OpenHub("BTN_P_3"); }

  /// Both return when the first cards of seed 1000 show, 0.4 s before the bar starts.
  void DealSeed1000() {
    StartGame();
    // Set after the game has opened and before the cards are dealt, so that a free game deals a
    // known table.
    app().generator.seed = 1000;
    Wait(3.6s);
  }
  void DealDuel(const std::string& rows) {
    // The champion's seed also decides the player's table, so the generator needs no setting here.
    wire.champion = {1000, rows};
    StartGame(PlayMode::kDuel);
    Wait(3.6s);
  }

  // The pointers belong to the scene and serve only for looking; `Pick` asks for them afresh
  // before each tap.
  std::vector<const O_NUTS_CARD*> ShownCards() const {
    std::vector<const O_NUTS_CARD*> shown;
    for (const auto& child : At("O_NUTS_MAIN").children()) {
      const auto* card = dynamic_cast<const O_NUTS_CARD*>(child.get());
      if (card != nullptr && card->visible()) shown.push_back(card);
    }
    return shown;
  }
  template <class Test>
  std::vector<Card> CardsThat(Test test) const {
    std::vector<Card> cards;
    for (const auto* card : ShownCards()) {
      if (test(*card)) cards.push_back(card->CardNum());
    }
    return cards;
  }
  std::vector<Card> Table() const {
    return CardsThat([](const Node&) { return true; });
  }
  std::vector<Card> InSlots() const {
    // Only a card that has landed has exactly this height, so cards in flight are left out.
    return CardsThat([](const Node& card) { return card.y() == 1060; });
  }

  // Taps the cards in the order given, which also decides their slots. Each card has to be on the
  // table, since the search result is used without a check.
  void Pick(std::span<const Card> cards) {
    for (const Card wanted : cards) {
      const auto shown = ShownCards();
      Tap((*std::ranges::find(shown, wanted, &O_NUTS_CARD::CardNum))->name());
    }
  }
  void Pick(std::string_view names) { Pick(CardsNamed(names)); }

  /// From the cards' showing to the prompt.
  void WinHand(Seconds thinking = 1s) {
    Wait(thinking);
    // Works out the right answer from the cards shown, so it serves for any table.
    Pick(BestFive(Table()));
    Wait(kFlight + 3s);
  }
  /// From the prompt to the next cards.
  void GoOn() {
    Tap("Continu");
    Wait(1s);
    // A level-up or speed-up notice delays the cards by another 1.6 s.
    if (Shows("START/txtHelp")) Wait(1.6s);
  }
  void RunOutAndEnd() {
    // Longer than the bar of an early hand, so the hand is lost and its prompt is up. The tap then
    // ends the game, if this was the last hand.
    Wait(50s);
    Tap("tray");
    Wait(1s);
  }

  double BarWidth() const { return At("ioTIMEBAR_TIME").width(); }
  static auto Are(std::string_view names) { return UnorderedElementsAreArray(CardsNamed(names)); }
};

TEST_F(NutsGame, AWrongFiveOnlyCostsTimeAndARightOneScoresByTheTimeLeft) {
  DealSeed1000();
  // CARD_14 is the five of spades, number 17 in the rows below; frames count from one, so it shows
  // frame 18.
  EXPECT_EQ(FrameAt("CARD_14/CARD"), 18);
  Wait(0.4s);
  Pick(kJackHigh);
  // A tap on a card in flight must not send it back, or only four cards would arrive.
  Pick("5s");  // in flight
  Wait(kFlight);
  EXPECT_TRUE(Shows("NOGOOD"));
  EXPECT_FALSE(Shows("txtHelp"));
  Pick("6s");  // no slot is free
  Wait(kFlight);
  EXPECT_THAT(InSlots(), Are(kJackHigh));

  Pick("8d Jc");
  EXPECT_FALSE(Shows("NOGOOD"));
  EXPECT_TRUE(Shows("txtHelp"));
  // The bar has run for 0.3 + 0.3 s so far. With these 14.1 s and the last flight of 0.3 s, the
  // five is complete at 15 s, half of the bar's 30 s.
  Wait(14.1s);
  Pick("6s 8d");
  Wait(kFlight);
  // The six took the second slot, which the eight had left free.
  EXPECT_EQ(At("CARD_10").position(), (Point{259, 1060}));
  EXPECT_EQ(TextAt("txtCombi"), "Straight");
  Wait(2s);
  EXPECT_EQ(TextAt("txtCurScore"), "33 POINTS");  // at half time, a quarter of 133
  Wait(1s);

  GoOn();
  EXPECT_THAT(Table(), Are("Qc 8h Kd 7c 3s Qh"));
  RunOutAndEnd();
  ASSERT_EQ(wire.uploads.size(), 1);
  // The first hand has 6 cards, was answered at 15 s and lists its slots in order: 17, 18, 45, 3,
  // 33. The eight is last because it came back into the slot that the jack had left. The second
  // hand was not answered.
  EXPECT_EQ(wire.uploads[0].rows, "[6,15,17,18,45,3,33][6,-1,]");
  EXPECT_THAT(wire.scores, ElementsAre("LB2111 33", "LB2123 33"));
  EXPECT_EQ(TextAt("T_SCORE"), "33");
}

TEST_F(NutsGame, TheTimeOutRevealsTheNutsAndOnlyTheLastTapPosts) {
  DealSeed1000();
  // The bar starts at 0.4 s and ends at 30.4 s; cards picked now land at 30.6 s.
  Wait(30.3s);
  Pick(kJackHigh);  // lands too late to be refused
  Wait(1.1s);
  EXPECT_EQ(TextAt("txtCombi"), "Straight");
  EXPECT_FALSE(Shows("NOGOOD"));
  EXPECT_THAT(CardsThat([](const Node& card) { return card.alpha() == 1; }), Are(kStraight));
  // Nothing is posted while the last prompt stands, so a quit at this point still posts nothing.
  EXPECT_THAT(wire.scores, IsEmpty());

  Tap("Continu");
  EXPECT_THAT(wire.scores, ElementsAre("LB2111 0"));
  EXPECT_THAT(wire.uploads, IsEmpty());

  Wait(1s);
  Tap("iO_BTN_OK_WINDOW");
  EXPECT_THAT(Table(), IsEmpty());
  Wait(1s + 3.6s);
  // The new game has dealt its six cards, all faded in and lying above the slots.
  EXPECT_EQ(CardsThat([](const Node& card) { return card.alpha() == 1 && card.y() < 900; }).size(), 6);
}

TEST_F(NutsGame, ARightFiveInFlightBeatsTheTimeOutAndCannotBeTakenApart) {
  DealSeed1000();
  Pick("5s 8d 7c 4h");
  Wait(30.3s);
  // The last card leaves before the bar ends at 30.4 s and lands after it, at 30.6 s. A right five
  // still wins, with the full 30 s in its row and the smallest score, 1.
  Pick("6s");
  Wait(0.15s);
  // The bar has ended but the six is still flying; taking a card back now must not undo the win.
  Pick("5s");
  Wait(0.15s + 3s);
  EXPECT_THAT(InSlots(), Are(kStraight));
  EXPECT_EQ(TextAt("CurScore"), "1");
  GoOn();
  RunOutAndEnd();
  EXPECT_EQ(wire.uploads.at(0).rows, "[6,30,17,33,45,3,18][6,-1,]");
}

TEST_F(NutsGame, AHandWonBeforeItsBarStartsIsWonInNoTime) {
  DealSeed1000();
  WinHand(4.1s);
  GoOn();
  // The last card lands 0.3 s after the cards show, before the bar starts at 0.4 s, so the row
  // says 0 and the hand pays its full 141.
  Pick("Qc Qh Kd 8h 7c");
  // The prompt waits for a tap, however long that takes.
  Wait(60s);
  EXPECT_EQ(TextAt("txtCurScore"), "141 POINTS");
  Tap("tray");
  RunOutAndEnd();
  EXPECT_THAT(wire.uploads.at(0).rows, testing::EndsWith("][6,0,50,11,38,7,45][9,-1,]"));
}

TEST_F(NutsGame, TwoFifthCardsInFlightScoreOnce) {
  DealSeed1000();
  Pick("5s 8d 7c Jc");
  Wait(1s);
  Pick("4h");
  Wait(0.1s);
  // The jack goes back and the six takes its slot while the four is still in flight. The four and
  // the six land 0.1 s apart, and both complete the same right five.
  Pick("Jc 6s");
  Wait(10s);
  // The total equals the points of the one hand, so they were added once.
  EXPECT_EQ(TextAt("CurScore") + " POINTS", TextAt("txtCurScore"));
}

TEST_F(NutsGame, AFiveTakenApartBeforeItsLastCardLandsIsNotJudged) {
  DealSeed1000();
  Pick("5s 8d 7c 4h");
  Wait(1s);
  // The six takes the fifth slot and the five of spades leaves at once, so the landing finds four
  // cards and must judge nothing.
  Pick("6s 5s");
  Wait(1s);
  EXPECT_FALSE(Shows("txtCombi"));
  EXPECT_FALSE(Shows("NOGOOD"));
  Pick("5s");
  Wait(kFlight);
  EXPECT_EQ(TextAt("txtCombi"), "Straight");
}

TEST_F(NutsGame, APauseKeepsTheChampionsTimeAndAQuitAtTheLastPromptPostsNothing) {
  DealDuel("[6,15,17,33,45,3,18][6,-1,]");
  // The bar has run for 10 s. After the pause, 5 s more bring the champion's answer at 15 s, and
  // the other 4 s cover his cards and points.
  Wait(10.4s);
  Tap("CLOSE_MAIN");
  Wait(60s);
  Tap("iO_QUITGAME/O_BTN_NO");
  Wait(5s + 4s);
  EXPECT_EQ(TextAt("CurScoreVilain"), "33");

  GoOn();
  // Neither side answers the second hand, so its bar runs out and the last prompt is up when the
  // game is closed.
  Wait(50s);
  Tap("CLOSE_MAIN");
  Wait(1s);
  Tap("iO_QUITGAME/O_BTN_YES");
  Wait(1s);
  EXPECT_FALSE(Shows("O_NUTS_MAIN"));
  EXPECT_THAT(wire.scores, IsEmpty());
}

TEST_F(NutsGame, FollowsTheScheduleIntoTheSpeedUps) {
  DealSeed1000();
  // From here on, each round of the loop begins as the hand's bar starts.
  Wait(0.4s);
  for (int hand = 0; hand <= 35; ++hand) {
    ASSERT_EQ(Table().size(), CardsIn(hand)) << hand;
    EXPECT_EQ(Shows("txtHelp"), hand != 35) << hand;  // a speed-up does not bring it back
    Wait(TimeFor(hand) / 2.0);
    // Half the hand's time has to leave exactly half the bar, which fails if the time or the
    // moment of starting is off.
    ASSERT_DOUBLE_EQ(BarWidth(), 158) << hand;
    WinHand(0s);
    Tap("Continu");
    Wait(1s);
    const Step step = StepBefore(hand + 1);
    if (step != Step::kNone) {
      ASSERT_EQ(TextAt("START/txtHelp"), step == Step::kLevelUp ? "level Up" : "Speed Up") << hand;
      Wait(1.5s);
    }
    // The next bar starts 1.5 s after the tap, or 3 s after it when a notice comes between.
    Wait(0.5s);
  }
}

TEST_F(NutsGame, AFreeGameComesBackTheNextDayAsTheChampionsDuel) {
  StartGame();
  Wait(3.6s);
  std::vector<std::vector<Card>> tables;
  std::vector<std::vector<Card>> answers;
  for (int hand = 0; hand < 3; ++hand) {
    tables.push_back(Table());
    // Thinks for 2, 4 and 6 s, so that each hand has its own time for the replay to repeat.
    WinHand(2s * (hand + 1));
    answers.push_back(InSlots());
    GoOn();
  }
  RunOutAndEnd();
  const std::string score = TextAt("T_SCORE");

  // The uploaded game becomes the duel of the next day. No champion is set on the wire, so the
  // embedded back-end has to supply it.
  headless.runtime().Skip(24h);
  OpenHub("BTN_P_3");
  ChooseMode(PlayMode::kDuel);
  while (Shows("O_NEXTLEVEL")) Tap("O_NEXTLEVEL/O_BTN_YES");  // the player is the champion, and is told so
  StartGame(PlayMode::kDuel);
  Wait(3.6s);
  for (int hand = 0; hand < 3; ++hand) {
    EXPECT_THAT(Table(), UnorderedElementsAreArray(tables[hand]));
    // The same thinking time as in the free game, then the cards' flight and a margin for the
    // points.
    Wait(2s * (hand + 1) + kFlight + 4s);
    EXPECT_THAT(InSlots(), UnorderedElementsAreArray(answers[hand]));
    GoOn();
  }
  RunOutAndEnd();
  EXPECT_EQ(TextAt("SCORE_V"), score);
  EXPECT_THAT(wire.scores, ElementsAre("LB2111 0", "LB2121 0", "LB2122 0"));
  // Still the free game's upload: the duel added none.
  EXPECT_EQ(wire.uploads.size(), 1);
}

TEST_F(NutsGame, EachHandOfADuelGoesToOneSideOnly) {
  DealDuel("[6,15,17,33,45,3,18][6,0,50,11,38,7,45][9,99,1,2,3,4,5][9,-1,]");
  // The bar stands at 14.9 s. The champion answers at 15 s, before the player's cards land at 15.2
  // s, so the hand is his.
  Wait(15.3s);
  Pick("6s 8d 7c 4h 5s");  // still in flight when the champion answers
  Wait(0.1s + kFlight);
  Pick("Jc");
  Wait(kFlight);
  // The player's cards have been sent back and the champion's are not yet down; the jack tapped
  // meanwhile was ignored.
  EXPECT_THAT(InSlots(), IsEmpty());
  Wait(3.4s);
  EXPECT_EQ(At("CARD_14").position(), (Point{137, 1060}));
  EXPECT_EQ(TextAt("CurScoreVilain"), "33");
  EXPECT_EQ(TextAt("CurScore"), "0");

  GoOn();
  WinHand(0s);  // before the bar, and so the champion, can start
  EXPECT_EQ(TextAt("CurScore"), "141");

  GoOn();
  Wait(40s);  // a time beyond the bar is played a second before its end
  // His 33 from the first hand and 2 for an answer one second before the end.
  EXPECT_EQ(TextAt("CurScoreVilain"), "35");
  Tap("tray");
  RunOutAndEnd();
  EXPECT_THAT(wire.scores, ElementsAre("LB2111 141", "LB2121 141", "LB2122 141"));
}

TEST_F(NutsGame, AChampionWhoAnswersAsTheBarEndsComesTooLate) {
  // So close to the end that the bar runs out first and he gets no points.
  DealDuel("[6,29.9999999,17,33,45,3,18][6,-1,]");
  RunOutAndEnd();
  EXPECT_EQ(TextAt("SCORE_V"), "0");
}

TEST_F(NutsGame, AChampionWhoCannotBeReplayedOffersNoDuel) {
  for (const GameWire::Recording& game :
       {GameWire::Recording{11037744, "[6,-1,]"}, {1000, "[6,2,1,2,3,4,53][6,-1,]"}}) {
    wire.champion = game;
    // Leaving the duel first makes the hub ask for permission again, and so receive the next
    // champion.
    ChooseMode(PlayMode::kFree);
    ChooseMode(PlayMode::kDuel);
    EXPECT_EQ(TextAt("START_LOOK"), "NO GAME FOUND.") << game.rows;
  }
}

TEST_F(NutsGame, TheGameOfTheDayPostsToItsOwnBoardsAndUploadsNothing) {
  StartGame(PlayMode::kDay);
  Wait(3.6s);
  // 14.7 s on the bar and a flight of 0.3 s make 15 s, hence 33 points.
  WinHand(15.1s);
  GoOn();
  RunOutAndEnd();
  EXPECT_THAT(wire.scores, ElementsAre("LB2111 33", "LB2131 33", "LB2132 33"));
  EXPECT_THAT(wire.uploads, IsEmpty());
}

}  // namespace
}  // namespace talvocar::nuts
