#pragma once

#include <string>

#include "stage/text.h"

namespace talvocar {

/// A pill with a caption.
class Button : public Node {
 public:
  enum class Look { kPrimary, kQuiet, kGood, kBad };

  Button(std::string name, const Rect& place, std::string caption, Look look = Look::kPrimary,
         std::string caption_name = "caption");

  void SetCaption(std::string caption) { caption_.SetText(std::move(caption)); }
  Look look() const { return look_; }

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  Look look_;
  Text& caption_;
};

/// Where a screen's two corner buttons stand, and its title between them.
inline constexpr Point kTopLeftButton{68, 68};
inline constexpr Point kTopRightButton{682, 68};
inline constexpr Rect kTitlePlace{124, 36, 502, 64};

/// A round button that bears an icon of the Material Icons set. It takes taps a little beyond its disc.
class IconButton : public Node {
 public:
  IconButton(std::string name, Point center, std::string icon);

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  std::string icon_;
};

/// Takes the presses on its place and shows nothing. It goes above what it covers.
class TapArea : public Node {
 public:
  TapArea(std::string name, const Rect& place) : Node(std::move(name), place) { SetAlpha(0); }
};

}  // namespace talvocar
