/*
 * Turns the hub's touches into buttons to shrink, buttons to act on and a list height. Began
 * records the press and may start an arrow hold or a drag, Moved and Frame change listY_ from
 * that, and Ended releases everything. The notice and page flags are tested in Began only, so a
 * touch already under way continues when one of them is set.
 */
#include "hub/hub_touches.h"

#include "hub/list_scroll.h"

namespace dd {

const std::vector<HubButtonEntry>& HubButtons() {
  // The number after each rectangle is the tag of the button's sprite on the hub's board. The bag
  // notice is looked up there under 12, so a new button needs a different tag.
  static const std::vector<HubButtonEntry> kButtons = {
      {HubButton::kBig, {124, -40, 303, 86}, 0, true},
      {HubButton::kBag, {-81, -42, 167, 88}, 2, true},
      {HubButton::kShop, {172, 67, 138, 45}, 3, true},
      {HubButton::kCredits, {192, 450, 42, 66}, 5, true},
      {HubButton::kPrologue, {236, 450, 42, 66}, 6, true},
      {HubButton::kOptions, {280, 450, 42, 66}, 7, true},
      {HubButton::kUpArrow, {126, 119, 40, 35}, 10, false},
      {HubButton::kDownArrow, {126, 71, 40, 35}, 11, false},
  };
  return kButtons;
}

const HubButtonEntry& HubButtonFor(HubButton button) {
  return WindowButtonFor(HubButtons(), button);
}

// Replacing the whole object also clears the notice and page flags.
void HubTouches::Reset() {
  *this = HubTouches();
}

std::vector<HubButton> HubTouches::Began(float x, float y) {
  touchStartY_ = static_cast<int>(y);
  // Cut to a whole number, so a list standing at 848.4 is dragged from 848.
  listStartY_ = static_cast<int>(listY_);
  if (bagNoticeShown_ || pageOpen_) return {};
  const std::vector<HubButton> shrink = pressed_.PressAt(HubButtons(), x, y);
  for (HubButton button : shrink) {
    if (button == HubButton::kUpArrow) scrollUpHeld_ = true;
    if (button == HubButton::kDownArrow) scrollDownHeld_ = true;
  }
  if (kHubListArea.Contains(x, y)) dragging_ = true;
  return shrink;
}

bool HubTouches::Moved(float y) {
  if (!dragging_) return false;
  listY_ = ListYForDrag(listStartY_, touchStartY_, y);
  return true;
}

std::vector<HubButton> HubTouches::Ended() {
  std::vector<HubButton> act = pressed_.Release(HubButtons());
  scrollUpHeld_ = scrollDownHeld_ = false;
  dragging_ = false;
  return act;
}

void HubTouches::Frame() {
  // The step is taken per call, not per second, so the scrolling speed follows the frame rate.
  if (scrollUpHeld_) listY_ = ListYAfterUpArrow(listY_);
  if (scrollDownHeld_) listY_ = ListYAfterDownArrow(listY_);
}

bool HubTouches::Pressed(HubButton button) const {
  return pressed_.Pressed(button);
}

}  // namespace dd
