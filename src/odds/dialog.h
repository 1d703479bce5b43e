#pragma once

#include <string>

#include "odds/calculator.h"

namespace talvocar::odds {

/// A screen placed inside the calculator, which takes no presses while it is open.
class Dialog : public Screen {
 public:
  Dialog(O_APP& app, std::string name, O_ODDS_CALC& calculator) : Screen(app, std::move(name)), fp(calculator) {}

 protected:
  void TakeOver() {
    fp.ClicOff();
    Present();
  }
  virtual void Close() {
    Dismiss();
    fp.ClicOn();
  }

  O_ODDS_CALC& fp;  ///< The calculator that holds it.
};

}  // namespace talvocar::odds
