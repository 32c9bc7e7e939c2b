/*
 * Keeps one process-wide count; being unsigned, it wraps to zero on overflow.
 */
#include "platform/engine/visible_change.h"

namespace dd {
namespace {
unsigned long g_changes = 0;
}

unsigned long VisibleChangeCount() {
  return g_changes;
}
void MarkVisibleChange() {
  ++g_changes;
}

}  // namespace dd
