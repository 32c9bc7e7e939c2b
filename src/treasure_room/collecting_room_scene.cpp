#include "treasure_room/collecting_room_scene.h"

#include "hub/placeholder_screen.h"

namespace dd {

std::shared_ptr<Scene> CollectingRoomScene::scene() {
  return PlaceholderScene("CollectingRoomScene");
}

}  // namespace dd
