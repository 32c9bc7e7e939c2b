#pragma once

#include "dungeon/touch_areas.h"
#include "platform/engine/geometry.h"
#include "screen/stage.h"
#include "shop/shop_touches.h"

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
constexpr Vec2 kCornerBack{kCornerBackArea.x + kCornerBackArea.width * 0.5f,
                           kCornerBackArea.y + kCornerBackArea.height * 0.5f};

// The middle of a cell of the shop's shelf.
constexpr Vec2 ShelfCell(int cell) {
  const int column = (cell - 1) / 3;
  const int row = (cell - 1) % 3;
  return {kShelfColumnX[column] + kShelfCellWidth * 0.5f,
          kShelfRowY[row] + kShelfCellHeight * 0.5f};
}

// A point of the inventory's bag between the item buttons, where a drag can start.
constexpr Vec2 kBagDragFrom{77, 30};
constexpr Vec2 kBagDragTo{77, 180};

}  // namespace dd::places
