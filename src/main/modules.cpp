// The one place that plugs the modules into the shell.

#include "main/modules.h"

#include "pushfold/pushfold_module.h"

namespace talvocar {

Modules AllModules() {
  Modules modules;

  modules.push_fold = [](O_APP& app, NashMode mode) { return std::make_unique<pushfold::O_NASH>(app, mode); };

  return modules;
}

}  // namespace talvocar
