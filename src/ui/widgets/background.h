#pragma once

#include "stage/node.h"

namespace talvocar {

/// A screen's background, `iO_BG`. It takes every press that the screen's controls do not.
class O_BG : public Node {
 public:
  enum class Look {
    kGround,
    kFelt,
    kVeil,  ///< Dims the screen below, for a dialog.
  };

  explicit O_BG(Look look = Look::kGround) : Node("iO_BG", kStage, kByTopLeft), look_(look) {}

  void Init() { SetFrame(kNeutral); }
  /// The flash of a right answer.
  void Good() { SetFrame(kRight); }
  /// The flash of a wrong answer.
  void Bad() { SetFrame(kWrong); }

 protected:
  void Paint(Canvas& canvas) const override;
  bool opaque() const override { return look_ != Look::kVeil; }

 private:
  enum Frame { kNeutral = 1, kRight, kWrong };

  Look look_;
};

/// The top mask: it covers what lies outside the stage in a window of another shape, and takes no presses.
class O_BGMASK : public Node {
 public:
  O_BGMASK() : Node("BgMask") {}

 protected:
  void Paint(Canvas& canvas) const override;
};

}  // namespace talvocar
