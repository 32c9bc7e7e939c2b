/*
 * Lets keys work the treasure room by turning them into touches on its buttons. The points come
 * from the same button table that touches use, so moving a button's area there moves its key's
 * target too.
 */
#include "treasure_room/collecting_room_scene.h"

#include "platform/engine/key_touch.h"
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

KeyTarget CollectingRoomScene::KeyTargetFor(Key key) const {
  return KeyTargetIn(kRoomKeys, *this, key);
}

}  // namespace dd
