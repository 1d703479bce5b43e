#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/adverts.h"
#include "app/dialog_routes.h"
#include "app/modules.h"
#include "app/run_state.h"
#include "app/saved_state.h"
#include "platform/device.h"
#include "stage/node.h"
#include "ui/congratulation.h"

namespace talvocar {

class O_BGMASK;
class O_ENDGAME;
class O_MENUG;
class O_QUITGAME;
class O_WEB;
class O_WEB_LOGIN;

enum class XpKind {
  PLAYGAME,       ///< A game that scored.
  TODAYCHAMPION,  ///< Being the champion.
  BYC_BEAT,       ///< Beating yesterday's champion.
};

/// The application object: it holds the shared state and the permanent screens, and makes and drops all the others.
/// Every screen reaches it as `fg`.
class O_APP : public Node, public SavedState, public RunState {
 public:
  O_APP(Stage& stage, Device device, AdNetwork& ad_network, Modules modules);

  const Device& device() const { return device_; }
  Chance& chance() const { return device_.runtime.chance(); }
  const HelpBook& help_book() const { return modules_.help; }

  /// Writes all of `SavedState` to the store. Whoever changes a part of it calls this.
  void SaveUserId();
  /// Raises the stored best score of `game` to `score`, if that is higher.
  void CheckRecord(Game game, int score);
  /// The seed of a new free game.
  int GetNewSeed() const;
  /// Awards experience through the hub; with no hub open it is dropped.
  void AddXp(XpKind kind);
  /// Offers an interstitial advert, and tells whether one shows; `on_closed` then runs once the player has closed it.
  bool Show_Inter(std::function<void()> on_closed = {});
  /// Lets the open module save what it must before the application ends.
  void Exit();

  /// Raises `node` among its siblings. The top mask stays above everything.
  void BringToFront(Node& node);

  // Overlays. Each opens on top of whatever shows. A remover with nothing to remove does nothing.

  /// Alerts stack, and each removes itself.
  void Alert(std::string text);
  /// So do congratulations. `game` is the one that earned it, where one did.
  void NextLevel(Congratulation kind, std::optional<Game> game = std::nullopt);
  /// Puts the open congratulations back on top, over a dialog that has opened since in the same moment.
  void RaiseCongratulations();
  /// Shows or removes the wait overlay; `check` words it for the test of a nickname.
  void Wait(bool show, bool check = false);
  void Help(HelpType type);
  void RAZ_HELP() { Drop(vO_HELP); }
  /// The receiver of the answer calls `RAZYESNO`.
  void OpenYesNo(std::string text, DialogCode code);
  void RAZYESNO() { Drop(YESNO); }
  /// Opens the profile screen.
  void Web_Login();
  void RAZ_WEB_LOGIN();

  // Modules.

  /// Makes the hub, hidden. The main menu opens it.
  void CREATEMENUJEU();
  void RAZMENUJEU() { Drop(iO_MENU_DEALER_GAME); }
  void GuessWho();
  void RAZGUESSWHO() { Drop(GUESSWHO); }
  void OpenOdds();
  void RAZODDS() { Drop(ODDS); }
  void OpenNash(NashMode mode);
  void RAZNASHMAIN() { Drop(O_NASH_MAIN); }

  Adverts adverts;
  DialogRoutes dialog_routes;

  // The permanent screens.
  O_MENUG* iO_MENUG;        ///< The holder of the main menu.
  O_ENDGAME* iO_ENDGAME;    ///< The end-of-game dialog.
  O_QUITGAME* iO_QUITGAME;  ///< The quit dialog.
  O_WEB* iO_WEB;            ///< The online component.

  Hub* iO_MENU_DEALER_GAME = nullptr;   ///< The hub of the scored games, while it exists.
  O_WEB_LOGIN* iO_WEB_LOGIN = nullptr;  ///< The profile screen, while it exists.

 private:
  /// The second step of the start-up, once the first frame has been shown.
  void EnterFrame();
  void notFocused();
  void focused();

  Module* OpenModule(std::unique_ptr<Module> module);
  /// For the study tools, which need the banner's place.
  Module* OpenFullScreenModule(std::unique_ptr<Module> module);

  template <class T>
  static void Drop(T*& screen) {
    if (screen != nullptr) screen->Remove();
    screen = nullptr;
  }

  Device device_;
  Modules modules_;
  O_BGMASK* BgMask;               ///< The top mask.
  Node* O_WAIT = nullptr;         ///< The wait overlay.
  Node* vO_HELP = nullptr;        ///< The help pages.
  Node* YESNO = nullptr;          ///< The yes/no dialog.
  Module* GUESSWHO = nullptr;     ///< The guess-who board.
  Module* ODDS = nullptr;         ///< The odds calculator.
  Module* O_NASH_MAIN = nullptr;  ///< The push/fold module.
};

}  // namespace talvocar
