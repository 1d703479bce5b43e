#pragma once

#include <string>

#include "stage/text.h"
#include "ui/widgets/radio.h"

namespace talvocar {

/// The foot of the hub. It shows at most one of START, the busy sign, and the reason why there is no START.
class StartArea : public Node {
 public:
  StartArea();

  Node& button() const { return START; }

  void ShowStart() { ShowOnly(&START); }
  void ShowBusy() { ShowOnly(&CHIP_ROLL); }
  void ShowReason(std::string reason);
  /// What keeps a mode that needs the day's deal from starting.
  enum class Closure {
    kNoDeal,     ///< Between two days, or before the first has been heard of.
    kOffline,    ///< No connection: the deal cannot be heard of.
    kOutOfDate,  ///< This version stays offline.
  };
  void ShowClosed(Closure why);
  void ShowNothing() { ShowOnly(nullptr); }

  /// START answers a tap with a pulse.
  void AnimeStart();

 private:
  void ShowOnly(const Node* part);

  Node& CADRE_TEXTEB;      ///< The frame around the reason.
  Text& START_LOOK;        ///< The reason.
  RollingChip& CHIP_ROLL;  ///< The busy sign.
  Node& START;
  Text& closed_note_;
};

}  // namespace talvocar
