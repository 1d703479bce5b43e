/*
 * Lays out the trainer's home screen from top to bottom: level tiles, two rows of rates, the
 * custom settings and START. The constructor adds these first and the table, settings and
 * statistics screens last. Node names given here are what OnPress looks for, so the two must
 * agree. The blocks are 28 apart: the tiles end at 396, the rates fill 424 to 620 and 648 to 844,
 * and the settings begin at 872.
 */
#include "art/type.h"
#include "pushfold/pushfold_module.h"
#include "pushfold/trainer/custom_screen.h"
#include "pushfold/trainer/progress.h"
#include "pushfold/trainer/statistics_screen.h"
#include "pushfold/trainer/table_screen.h"
#include "pushfold/trainer/trainer_art.h"
#include "pushfold/trainer/trainer_menu.h"
#include "ui/widgets/buttons.h"

namespace talvocar::pushfold {
namespace {

// The left edge of what stands inside a panel.
constexpr double kInnerLeft = art::kMargin + 30;

}  // namespace

O_TRAIN_MENU::O_TRAIN_MENU(O_APP& app, O_NASH& module) : Screen(app, "iO_NASH_TRAINING"), fp(module) {
  Add<O_BG>();
  Add<IconButton>("CLOSE", kTopLeftButton, "arrow_back");
  Add<Text>("title", kTitlePlace, art::kTitle, "PUSH/FOLD TRAINER");
  Add<IconButton>("HELP", kTopRightButton, "help_outline");
  LayOutLevels();
  LayOutRates();
  LayOutSettings();
  START = &Add<Button>("START", Rect{135, 1164, 480, 116}, "START");

  // These screens receive `*this` before the constructor has finished, so their own constructors
  // may keep the reference but should not count on a complete menu. The texts and bars exist by
  // now, but iO_CUSTOM and iO_TRAINING_STATS are still unset while the table is built.
  iO_MAIN_TRAINING = &Add<O_TRAIN_MAIN>(app, module, *this);
  iO_CUSTOM = &Add<O_TRAIN_CUSTOM>(app, module, *this);
  iO_TRAINING_STATS = &Add<O_TRAIN_STATS>(app, module.TableStats, *this);
}

void O_TRAIN_MENU::LayOutLevels() {
  const auto tile = [this](Level level, const char* icon_name, const char* note) {
    // Names count from 1, so the tile of kFish, at index 0, is dRB_DIFF_1.
    const std::string number = std::to_string(IndexOf(level) + 1);
    // Copies `level`, since the drawing is used after this call has returned.
    const Drawing emblem = [level](Canvas& canvas, const Rect& box) { DrawLevelEmblem(canvas, level, box); };
    return &Add<ChoiceTile>(ChoiceTile::Names{"dRB_DIFF_" + number, "RB_DIFF_" + number, icon_name},
                            TilePlace(FullRow(146, 250), IndexOf(level), kLevels.size()),
                            ChoiceTile::Look{emblem, NameOf(level), note});
  };
  // The order must be that of kLevels: OnPress turns a tile's position into a level, and
  // ShowLevels finds a tile by its level's index.
  levels_ = {tile(Level::kFish, "O_ICONE_FISH", "Clearer spots"), tile(Level::kReg, "O_ICONE_REG", "Close spots"),
             tile(Level::kPro, "O_ICONE_PRO", "On the edge")};
}

void O_TRAIN_MENU::LayOutRates() {
  // Builds one panel with caption, count and bar, and returns the two widgets that RateRow::Show
  // updates later.
  const auto row = [this](double y, const char* caption, const char* hands_name, const char* bar_name) {
    Add<Panel>("panel", FullRow(y, 196));
    Add<Text>("caption", Rect{kInnerLeft, y + 28, 420, 30}, art::kCaption.Left(), caption);
    return RateRow{.bar = &Add<O_TRAIN_BARRE_POURCENT>(bar_name, Rect{kInnerLeft, y + 136, 420, 26}, 44),
                   .hands = &Add<Text>(hands_name, Rect{kInnerLeft, y + 80, 240, 44}, art::kBody.Left())};
  };
  session_ = row(424, "SESSION HIT RATE", "StatSessionTxt", "iO_POUR_SESSION");
  // Its middle is at y 522, that of the panel from 424 to 620. STATS is centred in the lower panel
  // in the same way, at 746.
  Add<Button>("RAZ", Rect{516, 480, 176, 84}, "RESET", Button::Look::kQuiet, "RAZT");
  overall_ = row(648, "OVERALL HIT RATE", "StatGlobalTxt", "iO_POUR_GLOBAL");
  Add<Button>("Stats", Rect{516, 704, 176, 84}, "STATS", Button::Look::kQuiet, "StatsT");
}

void O_TRAIN_MENU::LayOutSettings() {
  constexpr Rect kPlace = FullRow(872, 244);
  Add<Panel>("panel", kPlace);
  Add<Text>("caption", Rect{kInnerLeft, kPlace.y + 28, 420, 30}, art::kCaption.Left(), "CUSTOM SETTINGS");
  txt_Custom_lib = &Add<Text>("txt_Custom_lib", Rect{kInnerLeft, kPlace.y + 74, 520, 140}, art::kBody.Left());
  Add<Icon>("tune", Rect::Around({634, kPlace.center().y}, 56), "tune", art::kAccent);
  Add<Icon>("arrow", Rect::Around({684, kPlace.center().y}, 40), "chevron_right");
  // Covers the whole panel, so a tap on the text or on either icon opens the settings too.
  Add<TapArea>("dRB_CUSTOM", kPlace);
}

}  // namespace talvocar::pushfold
