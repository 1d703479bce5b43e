/*
 * Builds the node tree of the study screen and fills in the pointers that the screen's other
 * methods use. The hand view is one parent node, so the chart can replace it with a single change
 * of visibility, while the switches hang on the screen itself and stay in both views. Node names
 * matter here, since the press handling looks up several of them as strings.
 */
#include "art/type.h"
#include "pushfold/hand_screen.h"
#include "pushfold/pushfold_module.h"
#include "pushfold/study_widgets.h"
#include "pushfold/two_digits.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar::pushfold {
namespace {

constexpr Rect kChoices{20, 1182, 713, 132};
// Five equal columns of 713 / 5 = 142.6: the antes take the first ones and heads-up the last.
constexpr double kChoiceWidth = kChoices.w / 5;

// The centre of a radio button: place 0 lies at x = 20 + 71.3 = 91.3 and y = 1182 + 46 = 1228.
Point ChoicePlace(int place) { return {kChoices.x + kChoiceWidth * (place + 0.5), kChoices.y + 46}; }

Text& AddChoiceLabel(Node& screen, int place, std::string name, std::string text) {
  return screen.Add<Text>(std::move(name), Rect::Around(ChoicePlace(place) + Point{0, 52}, kChoiceWidth - 8, 30),
                          art::kLabel.Sized(22), std::move(text));
}

/// It takes the taps on its label too.
O_CASE_W& AddChoice(Node& screen, int place, std::string name) {
  auto& radio = screen.Add<O_CASE_W>(std::move(name), ChoicePlace(place), 48);
  // The area is relative to the button at y = 1228, so 20 lower is 1248, the middle of the strip
  // (1182 + 66). With the strip's height it fills the whole column, label included.
  radio.Add<TapArea>("choice", Rect::Around({0, 20}, kChoiceWidth, kChoices.h));
  return radio;
}

}  // namespace

O_NASH_CARD::O_NASH_CARD(O_APP& app, O_NASH& module) : Screen(app, "iO_NASH_CARD"), fp(module) {
  Add<O_BG>();
  BACK = &Add<IconButton>("BACK", kTopLeftButton, "arrow_back");
  Add<IconButton>("HELP", kTopRightButton, "help_outline");
  LayOutHandView();
  LayOutSwitches();

  // The chart comes before its bar, which takes a reference to it.
  iO_TABLE_DISPLAY = &Add<O_ARRAY_DISPLAY>(fp.gTables, fp.gModeJeu);
  chart_bar_ = &Add<O_CHART_PARAM>(settings_, *iO_TABLE_DISPLAY);
  iO_CARD_PICKER = &Add<O_CARD_PICKER>(app, [this](HandClass hand) { TakeHand(hand); });
  iO_STATS = &Add<CategoryOverlay>();
}

void O_NASH_CARD::LayOutHandView() {
  Node& view = *(hand_view_ = &Add<Node>("hand_view"));
  view.Add<Text>("title", kTitlePlace, art::kTitle, "PUSH OR FOLD");

  view.Add<Panel>("hand", Rect{20, 124, 713, 180});
  view.Add<TapArea>("change_hand", Rect{20, 124, 270, 180});  // the gaps and the badge count as the cards
  // These pointers serve UpdateScreen, which shows the hand on the cards, and OnPress, which asks
  // whether they took the press.
  faces_ = {&view.Add<CardView>("P_CARD_1", Point{94, 214}, 0.94),
            &view.Add<CardView>("P_CARD_2", Point{206, 214}, 0.94)};
  auto& badge = view.Add<Picture>("pencil", Rect::Around({256, 156}, 46), [](Canvas& canvas, const Rect& box) {
    canvas.FillEllipse(box, art::kAccent);
    art::DrawIcon(canvas, "edit", box.Inset(9), art::kGround);
  });
  // The badge lies inside the "change_hand" area, so it must not keep presses from it.
  badge.LetPressesThrough();
  view.Add<Text>("tSTAT_WIN", Rect{296, 148, 230, 28}, art::kCaption, "WIN");
  tPlayer_Win = &view.Add<Text>("tPlayer_Win", Rect{296, 180, 230, 60}, art::kDisplay.Sized(52).Colored(art::kAccent));
  view.Add<Text>("tSTAT_TIE", Rect{534, 148, 180, 28}, art::kCaption, "TIE");
  tPlayer_Tie = &view.Add<Text>("tPlayer_Tie", Rect{534, 180, 180, 60}, art::kDisplay.Sized(52));
  view.Add<Text>("against", Rect{296, 252, 418, 30}, art::kNote, "All-in against one random hand");

  // The grid holds a reference to the settings and reports a chosen cell as a situation, which
  // opens the chart on that stack and seat.
  O_GRID = &view.Add<O_GRID_RESULT>(fp.gTables, settings_, [this](Situation situation) { OpenChart(situation); });
  for (int stack = 1; stack <= kMaxChartStack; ++stack) {
    // Stacks count from 1 and the array from 0, so the label "1 BB" has index 0. PressLabel and
    // UpdateScreen use that index as the row.
    row_labels_[stack - 1] =
        &view.Add<Text>("txt_BB" + TwoDigits(stack), Rect{0, O_GRID_RESULT::RowMiddle(stack) - 28, 80, 57},
                        art::kLabel.Sized(22).In(Face::kBold).Right(), std::to_string(stack) + " BB");
  }

  // The panel's name is the one that OnPress tests to open the statistics.
  Node& statistics = view.Add<Panel>("BtStats", kLeftStepper, art::kRaised);
  statistics.Add<Icon>("icon", Rect::Around({-100, 0}, 48), "bar_chart", art::kAccent);
  statistics.Add<Text>("BtStatsT", Rect{-62, -24, 210, 48}, art::kHeading.Sized(34).Left(), "Statistics");
}

void O_NASH_CARD::LayOutSwitches() {
  // The names of the minus and plus buttons are those that PressSwitch tests.
  txt_player =
      &AddStepper(*this, kRightStepper, {"players", "BT_PLAYER_MOINS", "txt_player", "BT_PLAYER_PLUS"}, "PLAYERS");

  Add<Panel>("choices", kChoices);
  for (const Ante ante : kAntes) {
    const int index = IndexOf(ante);
    // Names count from 1, so index 0 gives "RB_ANTE_1" and "O_ICONE_ANTE1".
    const std::string number = std::to_string(index + 1);
    const std::string label = ante == Ante::kNone ? "No ante" : "Ante " + std::string(AnteString(ante)) + "%";
    O_ICONE_ANTE[index] = &AddChoiceLabel(*this, index, "O_ICONE_ANTE" + number, label);
    RB_ANTE[index] = &AddChoice(*this, index, "RB_ANTE_" + number);
  }
  // It spans the second to the fourth column, 427.8 wide from x = 162.6. UpdateSwitches shows it
  // only heads-up.
  heads_up_note_ = &Add<Text>("no_ante", Rect{kChoices.x + kChoiceWidth, kChoices.y, 3 * kChoiceWidth, kChoices.h},
                              art::kNote, "Heads-up has no ante");
  // A line at the left edge of the fifth column, x = 590.4, that sets heads-up apart from the
  // antes. It stops 20 short of the strip at both ends.
  Add<Picture>("divider", Rect{kChoices.x + 4 * kChoiceWidth, kChoices.y + 20, 2, kChoices.h - 40},
               [](Canvas& canvas, const Rect& box) { canvas.FillRect(box, art::kLine); });
  heads_up_label_ = &AddChoiceLabel(*this, 4, "heads_up", "Heads-up");
  RB_HU_MAIN = &AddChoice(*this, 4, "RB_HU_MAIN");
}

}  // namespace talvocar::pushfold
