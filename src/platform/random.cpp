/*
 * Draws come from the C library's process-wide state, shared by every LibcRng, or from a scripted
 * list.
 */
#include "platform/random.h"

#include <cstdlib>

namespace dd {

void LibcRng::Seed(long seed) { srand48(seed); }

long LibcRng::Next() { return lrand48(); }

long ScriptedRng::Next() {
  if (next_ < draws_.size()) return draws_[next_++];
  ++overruns_;
  return draws_.empty() ? 0 : draws_.back();
}

}  // namespace dd
