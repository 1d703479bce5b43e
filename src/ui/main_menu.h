#pragma once

#include <array>
#include <vector>

#include "app/game.h"
#include "ui/screen.h"
#include "ui/widgets/avatar_view.h"
#include "ui/widgets/bar.h"
#include "ui/widgets/stars.h"

namespace talvocar {

/// The main menu: the study tools on the WORK tab and the games on the PLAY tab.
class O_SUBMENU : public Screen {
 public:
  explicit O_SUBMENU(O_APP& app);

  /// Shows the stored tab and takes presses. While a module is opening or open it only refreshes the player.
  void Open();
  /// Takes the player back from a module.
  void Reopen();
  void UpdateAvatar();
  void UpdateStars();

 protected:
  void OnPress(const Press& press) override;

 private:
  /// The number is stored.
  enum class TabId { kPlay = 0, kWork = 1 };

  struct ModuleButton {
    Node* node;
    int number;   ///< The last character of its name. A higher one slides for longer, and so arrives later.
    Action open;  ///< What a press starts.
  };

  struct Tab {
    Node* button = nullptr;  ///< Frame 1 when it is the current tab, else 2.
    Node* bar = nullptr;     ///< The highlight behind the button.
    double away_x = 0;       ///< Where its module buttons wait, out of sight.
    std::vector<ModuleButton> modules;
  };

  static constexpr double kHomeX = 32;

  void LayOutHeader();
  void LayOutTabs();
  void LayOutPlayTab();
  void LayOutWorkTab();
  void AddModuleButton(TabId id, int number, std::unique_ptr<Node> button, Action open);

  Tab& tab(TabId id) { return tabs_[static_cast<int>(id)]; }
  Tab& other_tab() { return tab(Mode == TabId::kPlay ? TabId::kWork : TabId::kPlay); }
  static void Slide(const ModuleButton& button, double x);
  static void PutAway(const Tab& tab);
  void ShowTab();
  void SwitchTo(TabId id);
  void OpenProfile();
  void Choose(const ModuleButton& chosen);
  void ClearChoice();
  void OpenHub(Selector game);
  void OpenLater(Action open);

  std::array<Tab, 2> tabs_;
  O_WHO_PLAYER_MENU* AVATAR_P;  ///< The player's avatar.
  Stars* stars_;
  O_BARRE_XP* experience_;
  TabId Mode = TabId::kWork;  ///< The tab that shows.
  bool away_ = false;         ///< From the press on a module's button until the menu is back.
  TaskHandle clear_choice_;
};

/// The holder of the main menu, through which the rest of the application reaches it.
class O_MENUG : public Screen {
 public:
  explicit O_MENUG(O_APP& app);

  /// Raises the wait overlay, which stays up until the online component has an outcome.
  void Init();
  /// The online component may call this again at any time.
  void Open() { menu_->Open(); }
  /// Shows who the player is and removes the wait overlay, once the player has a name.
  void UpdatePlayerId();
  void UpdateStars() { menu_->UpdateStars(); }
  /// Every module calls this as it closes.
  void Reopen() { menu_->Reopen(); }

 private:
  O_SUBMENU* menu_;
};

}  // namespace talvocar
