#pragma once

#include <string>

#include "art/chips.h"
#include "stage/node.h"

namespace talvocar {

/// A chip that turns while it plays: the busy sign, and the mark of a radio button.
class RollingChip : public Node {
 public:
  /// It starts still.
  RollingChip(std::string name, const Rect& place, art::ChipColors colors = art::kLitChip, Seconds turn = 1.5s)
      : Node(std::move(name), place), colors_(colors), turn_(turn) {}

  void SetPlaying(bool playing) { playing_ = playing; }
  void SetLit(bool lit) { Change(colors_, lit ? art::kLitChip : art::kIdleChip); }
  /// Takes up the position in which `other` stands.
  void Follow(const RollingChip& other) { Change(degrees_, other.degrees_); }

 protected:
  void Paint(Canvas& canvas) const override;
  bool playing() const override { return playing_; }
  void Play(Seconds step) override;

 private:
  art::ChipColors colors_;
  Seconds turn_;
  double degrees_ = 0;
  bool playing_ = false;
};

/// A radio button whose turning can be paused. It starts off.
class O_CASE : public Node {
 public:
  O_CASE(std::string name, Point center, double size = 44);

  void On();
  void Off();
  void Set(bool on) { on ? On() : Off(); }
  /// Until the next `On`.
  void Pause() { CHIP_ROLL_A.SetPlaying(false); }

 private:
  RollingChip& CHIP_ROLL_N;  ///< The idle chip.
  RollingChip& CHIP_ROLL_A;  ///< The active chip.
};

/// A radio button that can be locked. Its frames are 1 off, 2 on and 3 locked; it starts off.
class O_CASE_W : public Node {
 public:
  O_CASE_W(std::string name, Point center, double size = 44);

  void On() { SetFrame(kOn); }
  void Off() { SetFrame(kOff); }
  void Set(bool on) { on ? On() : Off(); }
  void Lock() { SetFrame(kLocked); }
  bool IsLock() const { return frame() == kLocked; }

 protected:
  void OnFrameChanged() override;

 private:
  enum Frame { kOff = 1, kOn, kLocked };

  RollingChip& CHIP_ROLL;
  Node& padlock_;
};

}  // namespace talvocar
