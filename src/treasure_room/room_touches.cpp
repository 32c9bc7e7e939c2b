/*
 * Keeps the treasure room's geometry: the buttons' touch areas and tags, and a slot grid in two
 * sets of units, one for drawing and one for touch. Both grids are computed from the same column
 * and row, so a slot and its touch area stay matched.
 */
#include "treasure_room/room_touches.h"

#include "screen/stage.h"
#include "state/info.h"

namespace dd {

namespace {

constexpr int kSlotRows = 3;

// Numbers run down each column before moving right: treasure 5 is in column 1, row 1, both counted
// from 0.
int Column(int treasure) {
  return (treasure - 1) / kSlotRows;
}

int Row(int treasure) {
  return (treasure - 1) % kSlotRows;
}

}  // namespace

const std::vector<RoomButtonEntry>& RoomButtons() {
  // The areas may reach past the screen's edge. The bag's ends at x -81 + 167 = 86 and the start
  // button's begins at 124, so the two do not overlap.
  static const std::vector<RoomButtonEntry> kButtons = {
      {RoomButton::kBack, kCornerBackArea, 4, true},
      {RoomButton::kStart, {124, -40, 303, 86}, 0, true},
      {RoomButton::kBag, {-81, -42, 167, 88}, 2, true},
  };
  return kButtons;
}

const RoomButtonEntry& RoomButtonFor(RoomButton button) {
  return WindowButtonFor(RoomButtons(), button);
}

// Row 0 is the top one, as y falls with the row: treasure 5 is drawn at (183, 267).
BoardPoint SlotPlace(int treasure) {
  return {78.0f + 105.0f * static_cast<float>(Column(treasure)),
          372.0f - 105.0f * static_cast<float>(Row(treasure))};
}

// Touch units are coarser: steps of 70 and 63 match the board's 105 and 105. Treasure 5 gets the
// area from (95, 139), 59 by 50, leaving gaps between neighbours.
Rect SlotTouchRect(int treasure) {
  return {25.0f + 70.0f * static_cast<float>(Column(treasure)),
          202.0f - 63.0f * static_cast<float>(Row(treasure)), 59, 50};
}

// Gives 10 to 21 for the twelve treasures, clear of the button tags 0, 2 and 4 on the same board.
int SlotTag(int treasure) {
  return 9 + treasure;
}

int SlotAt(float x, float y) {
  for (int t = 1; t <= kTreasureCount; ++t) {
    if (SlotTouchRect(t).Contains(x, y)) return t;
  }
  return 0;
}

}  // namespace dd
