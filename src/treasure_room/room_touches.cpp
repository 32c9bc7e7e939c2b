#include "treasure_room/room_touches.h"

#include "state/info.h"

namespace dd {

namespace {

constexpr int kSlotRows = 3;

unsigned Bit(RoomButton button) {
  return 1u << static_cast<unsigned>(button);
}

int Column(int treasure) {
  return (treasure - 1) / kSlotRows;
}

int Row(int treasure) {
  return (treasure - 1) % kSlotRows;
}

}  // namespace

const std::vector<RoomButtonSpec>& RoomButtons() {
  static const std::vector<RoomButtonSpec> kButtons = {
      {RoomButton::kBack, {-5, 438, 50, 50}, 4},
      {RoomButton::kStart, {124, -40, 303, 86}, 0},
      {RoomButton::kBag, {-81, -42, 167, 88}, 2},
  };
  return kButtons;
}

const RoomButtonSpec& RoomButtonFor(RoomButton button) {
  for (const RoomButtonSpec& spec : RoomButtons()) {
    if (spec.button == button) return spec;
  }
  return RoomButtons().front();
}

BoardPoint SlotPlace(int treasure) {
  return {78.0f + 105.0f * static_cast<float>(Column(treasure)),
          372.0f - 105.0f * static_cast<float>(Row(treasure))};
}

TouchRect SlotTouchRect(int treasure) {
  return {25.0f + 70.0f * static_cast<float>(Column(treasure)),
          202.0f - 63.0f * static_cast<float>(Row(treasure)), 59, 50};
}

int SlotTag(int treasure) {
  return 9 + treasure;
}

int SlotAt(float x, float y) {
  for (int t = 1; t <= kTreasureCount; ++t) {
    if (SlotTouchRect(t).Contains(x, y)) return t;
  }
  return 0;
}

std::vector<RoomButton> RoomTouches::Began(float x, float y) {
  pressed_ = 0;
  std::vector<RoomButton> pressed;
  for (const RoomButtonSpec& spec : RoomButtons()) {
    if (!spec.rect.Contains(x, y)) continue;
    pressed_ |= Bit(spec.button);
    pressed.push_back(spec.button);
  }
  return pressed;
}

std::vector<RoomButton> RoomTouches::Ended() {
  std::vector<RoomButton> act;
  for (const RoomButtonSpec& spec : RoomButtons()) {
    if (pressed_ & Bit(spec.button)) act.push_back(spec.button);
  }
  pressed_ = 0;
  return act;
}

bool RoomTouches::Pressed(RoomButton button) const {
  return (pressed_ & Bit(button)) != 0;
}

}  // namespace dd
