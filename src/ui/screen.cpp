/*
 * Opens and closes screens, keeping what is visible and what takes presses in step.
 */
#include "ui/screen.h"

#include "app/app.h"

namespace talvocar {

Screen::Screen(O_APP& app, std::string name) : Node(std::move(name)), fg(app) { SetVisible(false); }

void Screen::Present() {
  SetVisible(true);
  fg.BringToFront(*this);
  ClicOn();
}

void Screen::Dismiss() {
  ClicOff();
  SetVisible(false);
}

}  // namespace talvocar
