/*
 * Holds the frame count, which starts at 0 and rises by one per advance.
 */
#include "platform/engine/frame_clock.h"

namespace dd {
namespace {
long g_frame = 0;
}

long CurrentEngineFrame() {
  return g_frame;
}
void AdvanceEngineFrame() {
  ++g_frame;
}

}  // namespace dd
