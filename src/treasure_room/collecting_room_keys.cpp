/*
 * Maps two keys to the centres of buttons in the treasure room: the main key to the start button
 * and the back key to the back button. The bag button has no key.
 */
#include "app/screen_keys.h"
#include "treasure_room/collecting_room_scene.h"
#include "treasure_room/room_touches.h"

namespace dd {
namespace {

KeyTarget ButtonCentre(RoomButton button) {
  return CentreOf(RoomButtonFor(button).rect);
}

const KeyRow<CollectingRoomScene> kRoomKeys[] = {
    {Key::kMain, [](const CollectingRoomScene&) { return ButtonCentre(RoomButton::kStart); }},
    {Key::kBack, [](const CollectingRoomScene&) { return ButtonCentre(RoomButton::kBack); }},
};

}  // namespace

KeyTarget RoomKeyTarget(const CollectingRoomScene& room, Key key) {
  return KeyTargetIn(kRoomKeys, room, key);
}

}  // namespace dd
