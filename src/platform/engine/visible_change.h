#pragma once

namespace dd {

// A count of changes to what the running scene shows (a node moved, recoloured, hidden,
// added...), shared by every director in the process. A director that remembers the count it
// last drew at knows whether its picture is still right.
unsigned long VisibleChangeCount();
void MarkVisibleChange();

}  // namespace dd
