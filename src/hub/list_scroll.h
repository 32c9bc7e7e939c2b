#pragma once

namespace dd {

// The hub's dungeon list moves up and down on the board; y is the height of its top edge in the
// 480 × 800 board space.
constexpr float kListStartY = 668.0f;

// One frame of a held arrow. The arrows and the drag have slightly different limits
// (665..1162 against 668..1165); both are kept as players know them.
float ListYAfterUpArrow(float y);
float ListYAfterDownArrow(float y);

// A drag puts the list where it was when the touch began plus the touch's vertical travel.
float ListYForDrag(int listStartY, int touchStartY, float touchY);

// Only the start buttons of rows near the visible window are shown, so a button scrolled under
// the frame cannot be pressed. Rows first..last inclusive; empty when first > last.
struct RowBand {
  int first = 0;
  int last = -1;
  bool Contains(int row) const { return row >= first && row <= last; }
};

RowBand StartButtonBand(float y);

}  // namespace dd
