#pragma once

#include <vector>

namespace dd {

// The shop's buttons are fixed rectangles of the window: a press shrinks the button and raises its
// flag, the release acts on every raised flag.
enum class ShopButton { kBack, kStart, kBag, kLevelUp, kCharacter, kWaiting };

struct ShopRect {
  float x, y, width, height;  // lower-left corner and size in window points; edges are inside
  bool Contains(float px, float py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
};

struct ShopButtonSpec {
  ShopButton button;
  ShopRect rect;
  int tag;          // the button's tag on the board
  bool clickSound;  // only the two party buttons click when pressed
};

const std::vector<ShopButtonSpec>& ShopButtons();
const ShopButtonSpec& ShopButtonFor(ShopButton button);

// The cell 1..12 of the shelf grid under a window point, 0 for none.
int ShelfCellAt(float x, float y);

// Which buttons are held down between a touch's start and its end.
class ShopTouches {
 public:
  // The buttons under the point; each is now pressed.
  std::vector<ShopButton> Began(float x, float y);
  // The pressed buttons, in table order; none is pressed afterwards.
  std::vector<ShopButton> Ended();
  bool Pressed(ShopButton button) const;

 private:
  unsigned pressed_ = 0;
};

}  // namespace dd
