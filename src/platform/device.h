#pragma once

#include "platform/local_store.h"
#include "platform/runtime.h"
#include "platform/settings.h"
#include "platform/transport.h"

namespace talvocar {

/// Everything that the application is given from outside. All of it outlives the application.
struct Device {
  Runtime& runtime;
  LocalStore& store;
  Transport& transport;
  Settings settings;
};

}  // namespace talvocar
