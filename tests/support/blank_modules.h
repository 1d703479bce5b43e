#pragma once

#include "app/app.h"
#include "main/modules.h"
#include "ui/main_menu.h"
#include "ui/widgets/background.h"

namespace talvocar {

/// A module of one empty screen, which any press closes.
class BlankModule : public Module {
 public:
  BlankModule(O_APP& app, std::string name, Action remove) : Module(app, std::move(name)), remove_(std::move(remove)) {
    Add<O_BG>();
  }

  void Open() override { Present(); }

 protected:
  void OnPress(const Press& /*press*/) override {
    fg.iO_MENUG->Reopen();
    remove_();
  }

 private:
  Action remove_;
};

/// For tests of the shell: the study tools are blank screens, named "odds 1", "push-fold 3" and so on.
inline Modules BlankTools() {
  Modules modules = AllModules();
  modules.odds = [](O_APP& app) {
    return std::make_unique<BlankModule>(app, "odds " + std::to_string(static_cast<int>(app.FORCEGAME)),
                                         [&app] { app.RAZODDS(); });
  };
  modules.push_fold = [](O_APP& app, NashMode mode) {
    return std::make_unique<BlankModule>(app, "push-fold " + std::to_string(static_cast<int>(mode)),
                                         [&app] { app.RAZNASHMAIN(); });
  };
  return modules;
}

}  // namespace talvocar
