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
  /// Between two days, and before the first has been heard of.
  void ShowClosed() { ShowOnly(&closed_note_); }
  void ShowNothing() { ShowOnly(nullptr); }

  /// START answers a tap with a pulse.
  void AnimeStart();

 private:
  void ShowOnly(const Node* part);

  Node& CADRE_TEXTEB;      ///< The frame around the reason.
  Text& START_LOOK;        ///< The reason.
  RollingChip& CHIP_ROLL;  ///< The busy sign.
  Node& START;
  Node& closed_note_;
};

}  // namespace talvocar
