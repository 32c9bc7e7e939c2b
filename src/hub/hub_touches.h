#pragma once

#include <vector>

#include "platform/engine/window_buttons.h"

namespace dd {

// The hub's buttons are fixed rectangles of the window, not menu items: a press shrinks the
// button and the release, wherever it happens, acts on it.
enum class HubButton { kBig, kBag, kShop, kCredits, kPrologue, kOptions, kUpArrow, kDownArrow };

// The arrows are silent; every other button clicks.
using HubButtonEntry = WindowButton<HubButton>;

const std::vector<HubButtonEntry>& HubButtons();
const HubButtonEntry& HubButtonFor(HubButton button);

// Touching here starts a drag of the dungeon list; x, y of the lower-left corner, width, height.
constexpr Rect kHubListArea{15, 195, 290, 204};

// The hub's touch state between began, moved and ended, and the list position it drives.
class HubTouches {
 public:
  // The list starts at its top position and nothing is pressed.
  void Reset();

  // Returns the buttons to shrink. Nothing is pressed while the bag-full notice is up, but the
  // touch's start is always remembered.
  std::vector<HubButton> Began(float x, float y);
  // Moves the list while dragging; returns whether it moved.
  bool Moved(float y);
  // Returns the pressed buttons to act on, in the order of HubButtons(); stops the arrows and
  // the drag.
  std::vector<HubButton> Ended();
  // One frame of a held arrow.
  void Frame();

  float ListY() const { return listY_; }
  bool Dragging() const { return dragging_; }
  bool ScrollUpHeld() const { return scrollUpHeld_; }
  bool ScrollDownHeld() const { return scrollDownHeld_; }
  bool Pressed(HubButton button) const;

  bool BagNoticeShown() const { return bagNoticeShown_; }
  void SetBagNoticeShown(bool shown) { bagNoticeShown_ = shown; }
  // The option and credits pages take the touches for themselves while they are open.
  bool PageOpen() const { return pageOpen_; }
  void SetPageOpen(bool open) { pageOpen_ = open; }

 private:
  float listY_ = 668.0f;
  bool bagNoticeShown_ = false;
  bool pageOpen_ = false;
  bool dragging_ = false;
  bool scrollUpHeld_ = false;
  bool scrollDownHeld_ = false;
  int touchStartY_ = 0;
  int listStartY_ = 668;
  PressedButtons<HubButton> pressed_;
};

}  // namespace dd
