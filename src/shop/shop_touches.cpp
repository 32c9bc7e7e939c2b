/*
 * Maps window points to shop controls: a table ties each button to its area, board tag and click
 * sound, while the shelf cells are computed from the grid constants.
 */
#include "shop/shop_touches.h"
#include "screen/stage.h"

namespace dd {

namespace {

const std::vector<ShopButtonEntry> kButtons = {
    {ShopButton::kBack, kCornerBackArea, 4, false},
    {ShopButton::kStart, {124, -40, 303, 86}, 0, false},
    {ShopButton::kBag, {-81, -42, 167, 88}, 2, false},
    {ShopButton::kLevelUp, {132, 336, 170, 30}, 6, false},
    {ShopButton::kCharacter, {132, 286, 80, 40}, 5, true},
    {ShopButton::kWaiting, {220, 286, 80, 40}, 31, true},
};

}  // namespace

const std::vector<ShopButtonEntry>& ShopButtons() {
  return kButtons;
}

const ShopButtonEntry& ShopButtonFor(ShopButton button) {
  return WindowButtonFor(kButtons, button);
}

int ShelfCellAt(float x, float y) {
  // Cells do not touch: columns start 70 apart but are 59 wide, so x = 90 falls in a gap and gives
  // 0.
  for (int column = 0; column < 4; ++column) {
    for (int row = 0; row < 3; ++row) {
      const Rect rect{kShelfColumnX[column], kShelfRowY[row], kShelfCellWidth, kShelfCellHeight};
      if (rect.Contains(x, y)) return column * 3 + row + 1;
    }
  }
  return 0;
}

}  // namespace dd
