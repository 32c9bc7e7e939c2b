#pragma once

#include <vector>

#include "platform/engine/window_buttons.h"

namespace dd {

// The room's buttons, like the hub's, are fixed rectangles of the window: a press shrinks the
// button and the release, wherever it happens, acts on it.
enum class RoomButton { kBack, kStart, kBag };

// Every one of them clicks when pressed.
using RoomButtonEntry = WindowButton<RoomButton>;

const std::vector<RoomButtonEntry>& RoomButtons();
const RoomButtonEntry& RoomButtonFor(RoomButton button);

// The slots stand in four columns of three, treasures counting down each column.
struct BoardPoint {
  float x, y;
};
BoardPoint SlotPlace(int treasure);
Rect SlotTouchRect(int treasure);
int SlotTag(int treasure);
// The treasure whose slot holds the window point; 0 for none.
int SlotAt(float x, float y);

// The pressed buttons between a touch's start and its end.
using RoomTouches = WindowButtonTouches<RoomButton, RoomButtons>;

}  // namespace dd
