#pragma once

#include <string>

#include "art/palette.h"
#include "stage/node.h"

namespace talvocar {

/// A well with a fill that grows from the left. What it shows is the width of `fill()`, which can be tweened.
class Bar : public Node {
 public:
  /// It starts full.
  Bar(std::string name, const Rect& place, std::string fill_name, Color color = art::kAccent);

  Node& fill() const { return fill_; }
  void SetColor(Color color) { fill_.SetColor(color); }

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  class Fill : public Node {
   public:
    Fill(std::string name, const Rect& place, Color color) : Node(std::move(name), place, kByLeft), color_(color) {}
    void SetColor(Color color) { Change(color_, color); }

   protected:
    void Paint(Canvas& canvas) const override;

   private:
    Color color_;
  };

  Fill& fill_;
};

/// The experience bar.
class O_BARRE_XP : public Bar {
 public:
  explicit O_BARRE_XP(const Rect& place) : Bar("O_BARRE_XP", place, "iO_POURCENT_BARRE") {
    fill().Add<Node>("BARRE_COUL");
  }

  /// Shows the experience points within the level; 1000 fill it.
  void SetVal(int points);
};

}  // namespace talvocar
