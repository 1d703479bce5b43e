#include "app/app.h"
#include "screen_bench.h"

namespace talvocar {
namespace {

void RepaintHubWithFullBoard(benchmark::State& state) {
  ScreenBench bench;
  bench.Tap("bPLAY");
  bench.Tap("BTN_P_1");
  Leaderboard board{.PLAYERSCORE = OwnEntry{37, 4910}};
  for (int place = 1; place <= 5; ++place) board.TAB.push_back({"ZZ99Z", "RIVER RAT", place * 7, 20000 / place, 4});
  bench.headless.app().gLeaderBoards.Keep({Game::kDealerHoldem, Board::kAllTime}, board);
  bench.Tap("dRB_LB_2");
  bench.TimeRepaint(state);
}
BENCHMARK(RepaintHubWithFullBoard)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace talvocar
