#pragma once

#include "dungeon/touch_areas.h"
#include "platform/engine/geometry.h"

namespace dd::places {

// The middle of a run-screen rectangle, where a finger presses it. Rectangles that reach past
// the window's edge are pressed inside it.
constexpr Vec2 Middle(const TouchArea& area) {
  return {area.x + area.width * 0.5f, area.y + area.height * 0.5f};
}

constexpr Vec2 kAction = Middle(kActionArea);
constexpr Vec2 kLeft = Middle(kLeftArea);
constexpr Vec2 kBag = Middle(kBagArea);
constexpr Vec2 kHero = Middle(kHeroArea);
constexpr Vec2 kChest = Middle(kChestArea);
constexpr Vec2 kResultShop = Middle(kResultShopArea);
constexpr Vec2 kResultBack{10, 10};
constexpr Vec2 kAnywhere{160, 240};

// The round back button in the top-left corner of the shop, the inventory and the treasure room.
constexpr Vec2 kCornerBack{20, 463};

// The shop's shelf: columns of goods and their rows, each cell 59 × 50 points.
constexpr float kShelfColumnX[4] = {25, 95, 165, 235};
constexpr float kShelfRowY[3] = {202, 139, 76};
constexpr Vec2 ShelfCell(int cell) {
  const int column = (cell - 1) / 3;
  const int row = (cell - 1) % 3;
  return {kShelfColumnX[column] + 29.5f, kShelfRowY[row] + 25.0f};
}

// A point of the inventory's bag between the item buttons, where a drag can start.
constexpr Vec2 kBagDragFrom{77, 30};
constexpr Vec2 kBagDragTo{77, 180};

}  // namespace dd::places
