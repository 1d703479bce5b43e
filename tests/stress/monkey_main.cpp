// monkey FIRST_SEED SEEDS STEPS: one run of that many steps for each seed. The last seed printed is the one that
// failed.

#include <iostream>
#include <string>

#include "stress/monkey.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "Usage: monkey FIRST_SEED SEEDS STEPS\n";
    return 1;
  }
  const int first = std::stoi(argv[1]);
  for (int seed = first; seed < first + std::stoi(argv[2]); ++seed) {
    std::cout << "seed " << seed << std::endl;
    talvocar::stress::RunMonkey(seed, std::stoi(argv[3]));
  }
}
