// The one place that plugs the modules into the shell.

#include "main/modules.h"

#include "games/dealer/dealer_help.h"
#include "games/guess_who/guess_who.h"
#include "games/hub/hub.h"
#include "games/hub/hub_help.h"
#include "games/nuts/nuts_help.h"
#include "games/patience/patience_help.h"
#include "odds/calculator.h"
#include "odds/odds_help.h"
#include "pushfold/chart_help.h"
#include "pushfold/pushfold_module.h"
#include "pushfold/trainer/trainer_help.h"

namespace talvocar {

// No module is built here. Each entry is a factory that makes a fresh module when it is called,
// and gets the application only then, so the lambdas capture nothing. The push/fold factory also
// takes the mode to open in.
Modules AllModules() {
  Modules modules;
  modules.hub = [](O_APP& app) { return std::make_unique<O_MENU_GAME>(app); };
  modules.guess_who = [](O_APP& app) { return std::make_unique<guess_who::O_GUESSWHO>(app); };
  modules.odds = [](O_APP& app) { return std::make_unique<odds::O_ODDS>(app); };
  modules.push_fold = [](O_APP& app, NashMode mode) { return std::make_unique<pushfold::O_NASH>(app, mode); };

  // The braced list needs all eight functions to have the same type. They fill `modules.help` in
  // this order.
  for (const auto add_pages : {AddHubHelp, dealer::AddHelp, nuts::AddHelp, patience::AddHelp, guess_who::AddHelp,
                               odds::AddHelp, pushfold::AddChartHelp, pushfold::AddTrainerHelp}) {
    add_pages(modules.help);
  }
  return modules;
}

}  // namespace talvocar
