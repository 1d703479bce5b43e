/*
 * Plays the dealer game through its screen: the tests tap seats, let the game's clock run and read
 * nodes by name. DuelAgainst leads to the first hand, and WinHand answers it and goes on to the
 * next. A champion's record has one row for each hand: the seats at the table, the seat tapped and
 * the seconds taken, with -1 for no answer. WINLOOSE tells how a hand ended: frame 1 or 2 for the
 * player's right or wrong answer, 3 or 4 for the champion's, 5 when time runs out.
 */
#include <cmath>

#include "art/cards.h"
#include "games/cards/card_literal.h"
#include "games/dealer/dealer_test.h"
#include "online/game_record.h"

namespace talvocar {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

using DealerGame = DealerTest;
using DealerDuel = DealerTest;

constexpr double kBoardZoneEnd = 400;  ///< A hole card above this line has joined the board.

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.bottom() <= outer.bottom();
}

TEST_F(DealerGame, TheFirstHandComesAfterTheBannerAndTakesNoAnswerFaceDown) {
  wire.champion = {1000, "[2,-1,-1]"};
  OpenHub(kHoldem);
  StartGame(PlayMode::kDuel);
  Wait(1.2s);
  EXPECT_EQ(TextAt("O_DEAL_MAIN/START/txtHelp"), "Shuffle Up");
  Wait(2.2s);
  EXPECT_EQ(TextAt("O_DEAL_MAIN/START/txtHelp"), "Deal");
  EXPECT_FALSE(Shows("FLOP_1"));

  Wait(1s);
  // Frame 1 is the back of a card. A face is the card's id plus 1, which is how ShownDeal reads
  // it.
  EXPECT_EQ(FrameAt(Slot(1, 2)), 1);
  Tap(Slot(1, 2));
  EXPECT_FALSE(Shows("WINLOOSE"));
  EXPECT_EQ(BarWidth(), goStartingSize);

  Wait(0.1s);
  EXPECT_THAT(ShownDeal().TFlop, ElementsAreArray(CardsNamed("Jd 2h 9h Jc 2d")));
  EXPECT_EQ(ShownDeal().THand[0][1], CardNamed("Ad"));
  Tap("FLOP_1");
  EXPECT_FALSE(Shows("WINLOOSE"));
}

TEST_F(DealerGame, ARightAnswerShowsTheWinningFiveAndScoresWhatIsLeftOfTheBar) {
  DuelAgainst("[2,-1,-1]");
  const Point nine = At("FLOP_3").position();
  Wait(14.9s);
  // After 14.9 of 30 seconds the bar is down to (15.1 / 30) squared, about 0.253 of its width,
  // hence the 25 points below. A tap on a hole card counts for its seat.
  Tap(Slot(1, 3));
  Tap(Player(2));  // a hand is answered once
  EXPECT_EQ(FrameAt("WINLOOSE"), 1);
  EXPECT_EQ(TextAt("t_RESULT"), "2 pair");
  EXPECT_TRUE(Shows("PLAYER_1/OBJ_AVATAR_WIN"));

  Wait(3.9s);
  EXPECT_EQ(TextAt("CurScore"), "0");
  Wait(0.6s);
  // The ace is the kicker to jacks and twos, so it takes the nine's place and the nine moves up.
  EXPECT_EQ(At("FLOP_3").y(), nine.y - 55);
  EXPECT_EQ(At(Slot(1, 3)).position(), nine);
  EXPECT_EQ(TextAt("txtCurScore"), "25 POINTS");
  EXPECT_EQ(TextAt("CurScore"), "18");  // three quarters of the way after half the time
  Wait(0.5s);
  EXPECT_EQ(TextAt("CurScore"), "25");
  EXPECT_EQ(BarWidth(), 0);
  EXPECT_TRUE(Shows("Continu"));
  EXPECT_FALSE(Shows("WINLOOSE"));
}

TEST_F(DealerGame, AWrongTapFluttersAndThenTheWinnerIsShown) {
  DuelAgainst("[2,-1,-1]");
  const Point nine = At("FLOP_3").position();
  Tap(Player(2));
  Wait(0.9s);
  // By 0.9 seconds the tapped seat's cards have swollen; by 1.2 they are back at scale 1 and the
  // winner's have taken over.
  EXPECT_EQ(At(Slot(2, 2)).scale(), 2.5);
  EXPECT_EQ(At(Slot(1, 2)).scale(), 1);
  EXPECT_FALSE(Shows("winners_rim"));
  Wait(0.3s);
  EXPECT_EQ(At(Slot(2, 2)).scale(), 1);
  EXPECT_EQ(At(Slot(1, 2)).scale(), 2.5);
  EXPECT_TRUE(Shows("PLAYER_1/winners_rim"));
  EXPECT_FALSE(Shows("PLAYER_2/winners_rim") || Shows("OBJ_AVATAR_WIN"));
  Wait(1.8s);
  EXPECT_EQ(At("FLOP_3").position(), nine);
  Wait(2s);
  EXPECT_EQ(At(Slot(1, 3)).position(), nine);
}

TEST_F(DealerGame, SwellingCardsStayOnTheStageUnderTheCategory) {
  for (const char* game : {kHoldem, kOmaha}) {
    DuelAgainst("[4,-1,-1]", 1000, game);
    const double category_ends = At("txtHelp").Bounds().bottom();  // where the category of the hand shows
    // Nobody answers, so the hand runs to its time-out. 200 steps make 50 seconds, enough for
    // Hold'em's 30 and Omaha's 45.
    for (int step = 0; step < 200 && !Shows("WINLOOSE"); ++step) Wait(0.25s);
    const Rect room{0, category_ends, kStage.w, kStage.h - category_ends};
    double largest = 1;
    // Every seat flutters for the time-out, then the winners' cards swell.
    for (int sample = 0; sample < 60; ++sample) {
      for (const std::string& card : ShownHoleCards()) {
        const Node& shown = At(card);
        largest = std::max(largest, shown.scale());
        EXPECT_TRUE(Encloses(room, shown.Bounds().Inset(-art::kCardRimReach * shown.scale())))
            << game << " " << card << " at " << sample;
      }
      Wait(0.04s);
    }
    // Proves that the samples caught the cards near their full scale of 2.5; otherwise the checks
    // above could pass on cards at rest.
    EXPECT_GT(largest, 2.4) << game;
  }
}

TEST_F(DealerGame, EveryWinnerOfASplitPotShowsTheCardsThatPlay) {
  struct Case {
    const char* game;
    int seed;
    int joining;  ///< Hole cards that join the board, for two winners.
  };
  // Hold'em's winners share one place; Omaha's share two: the first at the stage's edge, then two side by side.
  for (const auto& [game, seed, joining] : {Case{kHoldem, 1017, 2}, Case{kOmaha, 1198, 4}, Case{kOmaha, 1266, 4}}) {
    DuelAgainst("[2,-1,-1][2,-1,-1]", seed, game);
    Tap(Player(SeatThat(true)));
    Wait(4.5s);
    EXPECT_TRUE(Shows("PLAYER_1/OBJ_AVATAR_WIN") && Shows("PLAYER_2/OBJ_AVATAR_WIN")) << game;
    double row = 0;  // the cards that make the hands stand in it, those that make room above it
    // y grows downward, so the greatest y among the board's places is the row in play, below the
    // cards that moved up.
    for (int place = 1; place <= 5; ++place) row = std::max(row, At("FLOP_" + std::to_string(place)).y());
    std::vector<Rect> hands;
    int joined = 0;
    for (const Node* card : PaintedCards()) {
      // Hole cards that did not join the board still lie below this line.
      if (card->y() >= kBoardZoneEnd) continue;
      EXPECT_TRUE(OnTheStage(FaceOf(*card), card->scale())) << game << " " << card->name();
      if (card->y() != row) continue;
      hands.push_back(FaceOf(*card));
      joined += card->name().starts_with("OMAHA_") ? 1 : 0;
    }
    EXPECT_EQ(joined, joining) << game;
    EXPECT_TRUE(EveryIndexShows(hands)) << game;

    Continue();
    WaitForHand();
    std::vector<Rect> seats;
    for (const Node* card : PaintedCards()) {
      if (card->name().starts_with("OMAHA_")) seats.push_back(FaceOf(*card));
    }
    EXPECT_TRUE(EveryIndexShows(seats)) << game << " in the next hand";
  }
}

TEST_F(DealerGame, SmallerTablesCloseUpAroundTheMiddle) {
  DuelAgainst("[2,-1,-1][3,-1,-1][4,-1,-1]");
  const Point first_of_two = At(Slot(1, 2)).position();
  const Point second_of_two = At(Player(2)).position();
  WinHand();
  const Point first_of_three = At(Slot(1, 2)).position();
  const Point third_of_three = At(Slot(3, 3)).position();
  WinHand();
  // Two wins later the table has four seats, so each At here gives the four-seat place from which
  // the smaller tables are measured.
  EXPECT_EQ(first_of_two, (At(Slot(1, 2)).position() + Point{30, 100}));
  EXPECT_EQ(second_of_two, (At(Player(2)).position() + Point{-30, 100}));
  EXPECT_EQ(first_of_three, (At(Slot(1, 2)).position() + Point{30, 0}));
  EXPECT_EQ(third_of_three, (At(Slot(3, 3)).position() + Point{180, 0}));
  EXPECT_FALSE(Shows("winners_rim") || Shows("OBJ_AVATAR_WIN"));
}

TEST_F(DealerGame, TheTableGrowsAndTheTimeShrinksAsHandsAreWon) {
  OpenHub(kHoldem);
  StartGame();
  WaitForHand();
  std::vector<int> seats;
  std::vector<double> times;
  for (int hand = 0; hand < 20; ++hand) {
    Wait(4s);
    seats.push_back(Seats());
    // The bar's share of its full width is (1 - t / T) squared, so after t = 4 seconds the limit
    // is T = 4 / (1 - sqrt(share)). With T = 20 the share is 0.64 and its root 0.8, and 40 / 0.2 /
    // 10 gives 20 back, rounded to a tenth.
    times.push_back(std::round(40 / (1 - std::sqrt(BarWidth() / goStartingSize))) / 10);
    WinHand();
  }
  EXPECT_THAT(seats, ElementsAre(2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4));
  // A win takes off 5 seconds at two seats, 3 at three and 0.7 at four, down to a floor of 8. A
  // larger table starts again at 30.
  EXPECT_THAT(std::vector(times.begin() + 1, times.end()),
              ElementsAre(25, 20, 15, 10, 8, 30, 27, 24, 21, 18, 15, 12, 9, 8, 8, 8, 8, 30, 29.3));
}

TEST_F(DealerGame, RunningOutOfTimeEndsTheGameAndIsRecorded) {
  OpenHub(kOmaha);
  StartGame();
  WaitForHand();
  WinHand();
  // Omaha starts at 45 seconds and loses 4 with a win at two seats, so the second hand ends at 41.
  Wait(40.9s);
  EXPECT_FALSE(Shows("WINLOOSE"));
  Wait(0.1s);
  EXPECT_EQ(FrameAt("WINLOOSE"), 5);
  Tap(Player(SeatThat(true)));
  EXPECT_FALSE(Shows("t_RESULT") && !TextAt("t_RESULT").empty());
  Wait(1s);
  EXPECT_NE(TextAt("t_RESULT"), "");
  Wait(4s);
  EXPECT_THAT(DecodeDataPartieString(wire.uploads.at(0).rows).at(1), ElementsAre(2, -1, -1));
}

TEST_F(DealerDuel, TodaysFreeGameIsTomorrowsDuelWithTheSameCardsAndTiming) {
  constexpr int kHands = 8;
  // Steps of half a second keep the clock where WaitForHand needs it.
  const auto thinking_time = [](int hand) { return 1s + hand * 0.5s; };
  OpenHub(kOmaha);
  StartGame();
  WaitForHand();
  std::vector<DealerDeal> deals;
  for (int hand = 0; hand < kHands; ++hand) {
    deals.push_back(ShownDeal());
    Wait(thinking_time(hand));
    // The miss in the last hand ends the game and becomes the record's eighth row, replayed below
    // as frame 4.
    hand < kHands - 1 ? WinHand() : LoseGame();
  }
  const std::string score = TextAt("T_SCORE");

  headless.runtime().Skip(24h);
  OpenHub(kOmaha);
  ChooseMode(PlayMode::kDuel);
  for (int praise = 0; praise < 2; ++praise) Tap("O_NEXTLEVEL/O_BTN_YES");  // for the title, and for the star it earns
  StartGame(PlayMode::kDuel);
  for (int hand = 0; hand < kHands; ++hand) {
    WaitForHand();
    EXPECT_EQ(ShownDeal().TFlop, deals[hand].TFlop);
    EXPECT_EQ(ShownDeal().THand, deals[hand].THand);
    // The player never taps here, so the champion ends each hand. The two waits pin its answer to
    // within 0.02 seconds of the recorded one.
    Wait(thinking_time(hand) - 0.02s);
    EXPECT_FALSE(Shows("WINLOOSE"));
    Wait(0.02s);
    EXPECT_EQ(FrameAt("WINLOOSE"), hand < kHands - 1 ? 3 : 4);
    Continue();
  }
  EXPECT_EQ(TextAt("SCORE_V"), score);
  EXPECT_EQ(TextAt("t_YOULOOSE"), "YOU LOOSE");
}

TEST_F(DealerDuel, WhoeverAnswersFirstTakesTheHand) {
  DuelAgainst("[2,1,2.5][2,-1,-1]");
  Wait(3s);
  // The champion answered at 2.5 seconds, so this tap is too late, and (27.5 / 30) squared earns
  // the champion 84. In the second duel the player taps at 2 seconds and (28 / 30) squared earns
  // 87.
  Tap(Player(1));
  EXPECT_EQ(FrameAt("WINLOOSE"), 3);
  EXPECT_FALSE(Shows("OBJ_AVATAR_WIN"));
  Wait(5s);
  EXPECT_EQ(TextAt("CurScore") + " to " + TextAt("CurScoreVilain"), "0 to 84");

  DuelAgainst("[2,1,2.5][2,-1,-1]");
  Wait(2s);
  Tap(Player(1));
  Wait(5s);
  EXPECT_EQ(TextAt("CurScore") + " to " + TextAt("CurScoreVilain"), "87 to 0");
}

TEST_F(DealerDuel, ASlowChampionStillAnswersASecondBeforeTheEnd) {
  // An answer at 40 seconds lies past the limit of 30 and is brought forward to 29.
  DuelAgainst("[2,1,40]");
  Wait(28.9s);
  EXPECT_FALSE(Shows("WINLOOSE"));
  Wait(0.1s);
  EXPECT_EQ(FrameAt("WINLOOSE"), 3);
}

TEST_F(DealerDuel, AChampionWhoseRecordIsUsedUpMissesAtOnce) {
  DuelAgainst("[2,2,5]");
  WinHand();
  // The record's single row went with the first hand, so the champion misses here without any
  // delay.
  EXPECT_EQ(FrameAt("WINLOOSE"), 4);
  Continue();
  EXPECT_EQ(TextAt("t_YOULOOSE"), "YOU WIN");
  EXPECT_EQ(FrameAt("O_NEXTLEVEL"), 2);
  EXPECT_THAT(wire.uploads, IsEmpty());
}

TEST_F(DealerDuel, ASplitPotLeavesAChampionWithoutRecordNoWrongAnswer) {
  // Both seats win with this seed, so there is no wrong seat to tap and the champion's miss has to
  // wait for the next hand.
  DuelAgainst("[", 1017);
  EXPECT_FALSE(Shows("WINLOOSE"));
  Tap(Player(1));
  EXPECT_TRUE(Shows("PLAYER_1/OBJ_AVATAR_WIN") && Shows("PLAYER_2/OBJ_AVATAR_WIN"));
  Continue();
  WaitForHand();
  EXPECT_EQ(FrameAt("WINLOOSE"), 4);
}

TEST_F(DealerDuel, AWrongTapLosesWhateverTheTotalsButATimeOutDoesNot) {
  DuelAgainst("[2,1,5][2,-1,-1]");
  WinHand();
  // The first hand put the player ahead, yet this tap decides the duel.
  Tap(Player(SeatThat(false)));
  EXPECT_EQ(FrameAt("WINLOOSE"), 2);
  EXPECT_TRUE(Shows("OBJ_AVATAR_LOOSE"));
  Continue();
  EXPECT_EQ(TextAt("t_YOULOOSE"), "YOU LOOSE");

  DuelAgainst("[2,-1,-1]");
  Wait(30s);
  Continue();
  EXPECT_EQ(TextAt("t_YOULOOSE"), "TIE GAME");
}

TEST_F(DealerDuel, TheTableGrowsWhenTheChampionsDidAndNeverShrinks) {
  // The second row asks for three seats, but the table stays at four.
  DuelAgainst("[4,-1,-1][3,-1,-1]");
  EXPECT_EQ(Seats(), 4);
  WinHand();
  EXPECT_EQ(Seats(), 4);
}

}  // namespace
}  // namespace talvocar
