#pragma once

#include <functional>
#include <string>

#include "art/controls.h"
#include "stage/canvas.h"
#include "stage/node.h"

namespace talvocar {

/// Draws into `box`.
using Drawing = std::function<void(Canvas& canvas, const Rect& box)>;

/// Fixed artwork.
class Picture : public Node {
 public:
  Picture(std::string name, const Rect& place, Drawing drawing)
      : Node(std::move(name), place), drawing_(std::move(drawing)) {}

 protected:
  void Paint(Canvas& canvas) const override { drawing_(canvas, box()); }

 private:
  Drawing drawing_;
};

/// A rounded panel. On frame 2 its line is lit, for a panel that is a choice.
class Panel : public Node {
 public:
  Panel(std::string name, const Rect& place, Color fill = art::kPanel) : Node(std::move(name), place), fill_(fill) {}

 protected:
  void Paint(Canvas& canvas) const override {
    art::DrawPanel(canvas, box(), fill_, frame() == 2 ? art::kAccent : art::kLine);
  }

 private:
  Color fill_;
};

/// An icon of the Material Icons set. On frame 2 it is lit.
class Icon : public Node {
 public:
  Icon(std::string name, const Rect& place, std::string icon, Color color = art::kMuted)
      : Node(std::move(name), place), icon_(std::move(icon)), color_(color) {}

 protected:
  void Paint(Canvas& canvas) const override {
    art::DrawIcon(canvas, icon_, box(), frame() == 2 ? art::kAccent : color_);
  }

 private:
  std::string icon_;
  Color color_;
};

}  // namespace talvocar
