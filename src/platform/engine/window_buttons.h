#pragma once

#include <vector>

#include "platform/engine/geometry.h"

namespace dd {

// Buttons that are fixed rectangles of the window rather than menu items: the start of a touch
// presses every button under it, its end acts on every pressed one, wherever it ends.
template <typename Button>
struct WindowButton {
  Button button;
  Rect rect;        // in window points; edges count as inside
  int tag;          // the button's tag on the board
  bool clickSound;  // whether a press clicks
};

// The entry of a button in its table; the first entry for one the table lacks.
template <typename Button>
const WindowButton<Button>& WindowButtonFor(const std::vector<WindowButton<Button>>& table,
                                            Button button) {
  for (const WindowButton<Button>& entry : table) {
    if (entry.button == button) return entry;
  }
  return table.front();
}

// Which buttons of a table are held down. A button's enum value is its bit, so an enum has at
// most 32 buttons.
template <typename Button>
class PressedButtons {
 public:
  using Table = std::vector<WindowButton<Button>>;

  // Presses the buttons under the point, on top of any already pressed; returns those under the
  // point, in table order.
  std::vector<Button> PressAt(const Table& table, float x, float y) {
    std::vector<Button> pressed;
    for (const WindowButton<Button>& entry : table) {
      if (!entry.rect.Contains(x, y)) continue;
      bits_ |= Bit(entry.button);
      pressed.push_back(entry.button);
    }
    return pressed;
  }
  // The pressed buttons, in table order; none stays pressed.
  std::vector<Button> Release(const Table& table) {
    std::vector<Button> released;
    for (const WindowButton<Button>& entry : table) {
      if (bits_ & Bit(entry.button)) released.push_back(entry.button);
    }
    bits_ = 0;
    return released;
  }
  bool Pressed(Button button) const { return (bits_ & Bit(button)) != 0; }
  void Clear() { bits_ = 0; }

 private:
  static unsigned Bit(Button button) { return 1u << static_cast<unsigned>(button); }
  unsigned bits_ = 0;
};

// The touches of a screen whose every touch starts afresh: the buttons pressed between a touch's
// start and its end, out of the table the function gives.
template <typename Button, const std::vector<WindowButton<Button>>& (*Buttons)()>
class WindowButtonTouches {
 public:
  // Forgets every earlier press, then returns the buttons under the point, now pressed.
  std::vector<Button> Began(float x, float y) {
    pressed_.Clear();
    return pressed_.PressAt(Buttons(), x, y);
  }
  // The pressed buttons to act on, in table order; none stays pressed.
  std::vector<Button> Ended() { return pressed_.Release(Buttons()); }
  bool Pressed(Button button) const { return pressed_.Pressed(button); }

 private:
  PressedButtons<Button> pressed_;
};

}  // namespace dd
