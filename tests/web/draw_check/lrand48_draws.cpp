// Prints the game's first draws for a seed, one a line, so a test can hold the browser build's
// generator against the desktop's: the same epoch must deal the same dice.
#include <cstdio>
#include <cstdlib>

#include "platform/random.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: lrand48-draws SEED COUNT\n");
    return 2;
  }
  dd::LibcRng rng;
  rng.Seed(std::strtol(argv[1], nullptr, 10));
  const long count = std::strtol(argv[2], nullptr, 10);
  for (long i = 0; i < count; ++i) std::printf("%ld\n", rng.Next());
  return 0;
}
