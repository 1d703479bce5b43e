#include "main/application.h"

#include "ui/stand_in_adverts.h"

namespace talvocar {

Application::Application(Stage& stage, Device device, Modules modules) : stage_(stage) {
  auto& adverts = stage.root().Add<StandInAdverts>(device.settings);
  app_ = &stage.root().Add<O_APP>(stage, std::move(device), adverts, std::move(modules));
  adverts_ = &adverts;
  adverts_->Raise();
}

Application::~Application() {
  app_->Exit();
  app_->Remove();
  adverts_->Remove();
  stage_.Advance(0s);  // destroys them now, while the device is still there
}

}  // namespace talvocar
