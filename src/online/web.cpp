#include "online/web.h"

#include "app/app.h"
#include "stage/text_layout.h"
#include "ui/main_menu.h"

namespace talvocar {

O_WEB::O_WEB(O_APP& app) : Node("iO_WEB"), fg(app) { SetVisible(false); }

void O_WEB::Open() {
  fg.Alert(std::string("You are not connected to internet.") + Creturn + Creturn +
           "Please connect to the internet for better experiences.");
  fg.iO_MENUG->Open();
  fg.iO_MENUG->UpdatePlayerId();
  fg.Wait(false);
}

}  // namespace talvocar
