// The libFuzzer program. FUZZ_TARGET names the target; its samples are written to the folder FUZZ_CORPUS.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "stress/fuzz_targets.h"

namespace talvocar::stress {
namespace {

const FuzzTarget& Target() {
  static const std::vector<FuzzTarget> kTargets = FuzzTargets();
  static const FuzzTarget& chosen =
      kTargets.at(std::ranges::find(kTargets, std::getenv("FUZZ_TARGET"), &FuzzTarget::name) - kTargets.begin());
  return chosen;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  const std::filesystem::path corpus = std::getenv("FUZZ_CORPUS");
  int number = 0;
  for (const std::string& sample : Target().samples()) {
    std::ofstream(corpus / ("sample-" + std::to_string(++number))) << sample;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  Target().run(std::string(bytes, bytes + size));
  return 0;
}

}  // namespace talvocar::stress
