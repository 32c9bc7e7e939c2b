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

// The shelf: columns of goods and their rows (bottom edges), each cell 59 × 50 points; cells are
// numbered from 1 down each column, then across.
inline constexpr float kShelfColumnX[4] = {25, 95, 165, 235};
inline constexpr float kShelfRowY[3] = {202, 139, 76};
inline constexpr float kShelfCellWidth = 59;
inline constexpr float kShelfCellHeight = 50;

// Which buttons are held down between a touch's start and its end.
using ShopTouches = WindowButtonTouches<ShopButton, ShopButtons>;

}  // namespace dd
