#include "ui/widgets/bar.h"

#include <cmath>

#include "app/saved_state.h"
#include "art/controls.h"

namespace talvocar {

Bar::Bar(std::string name, const Rect& place, std::string fill_name, Color color)
    : Node(std::move(name), place), fill_(Add<Fill>(std::move(fill_name), box(), color)) {}

void Bar::Paint(Canvas& canvas) const { art::DrawPill(canvas, box(), art::kShade); }

void Bar::Fill::Paint(Canvas& canvas) const {
  // A fill shorter than it is high becomes a shrinking dot, and so stays inside the round end of the well.
  const Rect pill = box().Inset(0, std::max(0.0, height() - width()) / 2);
  canvas.DrawFleeting([&](Canvas& once) { art::DrawPill(once, pill, color_); });
}

void O_BARRE_XP::SetVal(int points) { fill().SetWidth(std::trunc(points * width() / kPointsPerLevel)); }

}  // namespace talvocar
