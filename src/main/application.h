#pragma once

#include "app/app.h"
#include "stage/stage.h"

namespace talvocar {

/// One run of the application on a stage. It starts up with the stage's next step in time.
class Application {
 public:
  Application(Stage& stage, Device device, Modules modules);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  /// The orderly exit. It leaves the stage empty.
  ~Application();

  O_APP& app() const { return *app_; }

 private:
  Stage& stage_;
  Node* adverts_;
  O_APP* app_;
};

}  // namespace talvocar
