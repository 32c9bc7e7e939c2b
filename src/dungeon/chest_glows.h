#pragma once

#include "platform/engine/engine.h"

namespace dd {

// Two glows turning in opposite directions behind what an opened chest gave, and its flash
// sound. They sit at the holder's z 0, under the prize.
void AddChestGlows(Node* holder, Vec2 at);

}  // namespace dd
