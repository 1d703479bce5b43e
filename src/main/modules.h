#pragma once

#include "app/modules.h"

namespace talvocar {

/// Every module of the application, with its help pages.
Modules AllModules();

}  // namespace talvocar
