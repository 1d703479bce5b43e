#pragma once

#include <string>

#include "stage/text.h"

namespace talvocar {

/// The moments of one crossing of a banner, counted from its start.
struct BannerRun {
  Seconds enters{};  ///< It starts to slide in.
  Seconds leaves{};  ///< It starts to slide out. One second later it is hidden.
  double from_x = 1200;
};

/// An announcement that slides in from the right, rests in the middle and leaves to the left. It takes no presses.
class Banner : public Node {
 public:
  Banner(std::string name, double y);

  /// Crosses the screen above its siblings, and calls `then` once it is hidden.
  void Run(std::string text, const BannerRun& run, Action then = {});
  /// The crossing that opens a game: "Shuffle Up", then "Deal", 3.5 s in all.
  void ShowStart(Seconds enters, Action then = {});

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  /// Ends the crossing under way, without its call.
  void Stop();

  Text& txtHelp;  ///< Its words.
  TaskHandle rewording_;
  TaskHandle ending_;
};

}  // namespace talvocar
