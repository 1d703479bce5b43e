// The one place that plugs the modules into the shell.

#include "main/modules.h"

namespace talvocar {

Modules AllModules() {
  Modules modules;

  return modules;
}

}  // namespace talvocar
