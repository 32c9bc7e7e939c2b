#pragma once

#include <vector>

#include "platform/engine/window_buttons.h"

namespace dd {

// The shop's buttons are fixed rectangles of the window: a press shrinks the button and raises its
// flag, the release acts on every raised flag.
enum class ShopButton { kBack, kStart, kBag, kLevelUp, kCharacter, kWaiting };

// Only the two party buttons click when pressed.
using ShopButtonEntry = WindowButton<ShopButton>;

const std::vector<ShopButtonEntry>& ShopButtons();
const ShopButtonEntry& ShopButtonFor(ShopButton button);

// The cell 1..12 of the shelf grid under a window point, 0 for none.
int ShelfCellAt(float x, float y);

// Which buttons are held down between a touch's start and its end.
using ShopTouches = WindowButtonTouches<ShopButton, ShopButtons>;

}  // namespace dd
