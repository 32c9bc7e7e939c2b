#include "hub/hub_touches.h"

#include "hub/list_scroll.h"

namespace dd {

namespace {

unsigned Bit(HubButton button) {
  return 1u << static_cast<unsigned>(button);
}

}  // namespace

const std::vector<HubButtonSpec>& HubButtons() {
  static const std::vector<HubButtonSpec> kButtons = {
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

const HubButtonSpec& HubButtonFor(HubButton button) {
  for (const HubButtonSpec& spec : HubButtons()) {
    if (spec.button == button) return spec;
  }
  return HubButtons().front();
}

void HubTouches::Reset() {
  *this = HubTouches();
}

std::vector<HubButton> HubTouches::Began(float x, float y) {
  touchStartY_ = static_cast<int>(y);
  listStartY_ = static_cast<int>(listY_);
  std::vector<HubButton> shrink;
  if (bagNoticeShown_ || pageOpen_) return shrink;
  for (const HubButtonSpec& spec : HubButtons()) {
    if (!spec.rect.Contains(x, y)) continue;
    pressed_ |= Bit(spec.button);
    if (spec.button == HubButton::kUpArrow) scrollUpHeld_ = true;
    if (spec.button == HubButton::kDownArrow) scrollDownHeld_ = true;
    shrink.push_back(spec.button);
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
  std::vector<HubButton> act;
  for (const HubButtonSpec& spec : HubButtons()) {
    if (pressed_ & Bit(spec.button)) act.push_back(spec.button);
  }
  pressed_ = 0;
  scrollUpHeld_ = scrollDownHeld_ = false;
  dragging_ = false;
  return act;
}

void HubTouches::Frame() {
  if (scrollUpHeld_) listY_ = ListYAfterUpArrow(listY_);
  if (scrollDownHeld_) listY_ = ListYAfterDownArrow(listY_);
}

bool HubTouches::Pressed(HubButton button) const {
  return (pressed_ & Bit(button)) != 0;
}

}  // namespace dd
