#include <map>
#include <string>
#include <vector>

#include "games/nuts/answer.h"
#include "games/nuts/deal.h"
#include "games/nuts/table_card.h"
#include "screen_bench.h"

namespace talvocar::nuts {
namespace {

/// Plays find the nuts until all twenty places hold a card.
void PlayToFullTable(ScreenBench& bench) {
  bench.Tap("bPLAY");
  bench.Tap("BTN_P_3");
  bench.Tap("START", 6s);
  for (;;) {
    std::vector<Card> table;
    std::map<Card, std::string> place_of;
    for (const auto& child : bench.headless.Find("O_NUTS_MAIN")->children()) {
      const auto* place = dynamic_cast<const O_NUTS_CARD*>(child.get());
      if (place == nullptr || !place->visible()) continue;
      table.push_back(place->CardNum());
      place_of[place->CardNum()] = place->name();
    }
    if (table.size() == kPlaceCount) return;
    for (const Card card : BestFive(table)) bench.Tap(place_of[card], 1s);
    bench.headless.stage().Advance(3s);
    bench.Tap("tray", 3s);
  }
}

void RepaintTwentyCards(benchmark::State& state) {
  ScreenBench bench;
  PlayToFullTable(bench);
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintTwentyCards)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar::nuts
