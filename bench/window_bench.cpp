// The real program on an X server: how soon it shows, and what it costs while nothing happens.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "window/real_window.h"

namespace talvocar {
namespace {

using namespace std::chrono_literals;

double CpuSeconds(pid_t process) {
  clockid_t clock{};
  timespec time{};
  clock_getcpuclockid(process, &clock);
  clock_gettime(clock, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double ResidentMegabytes(pid_t process) {
  double size = 0;
  double resident_pages = 0;
  std::ifstream("/proc/" + std::to_string(process) + "/statm") >> size >> resident_pages;
  return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

void LaunchToFirstFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto launch : state) {
    RealWindow window;
    const auto start = std::chrono::steady_clock::now();
    if (!window.Launch()) return state.SkipWithError("the window never painted");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void StillMenu(benchmark::State& state) {
  constexpr std::chrono::duration<double> kWatched = 10s;
  RealWindow window;
  if (!window.Launch()) return state.SkipWithError("the window never painted");
  const auto process = static_cast<pid_t>(window.process_id());
  std::this_thread::sleep_for(3s);  // the account is made and the buttons slide in
  const double before = CpuSeconds(process);
  for ([[maybe_unused]] auto once : state) std::this_thread::sleep_for(kWatched);
  state.counters["percent_of_a_core"] = 100 * (CpuSeconds(process) - before) / kWatched.count();
  state.counters["resident_MB"] = ResidentMegabytes(process);
}
BENCHMARK(StillMenu)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace talvocar
