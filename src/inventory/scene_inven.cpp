#include "inventory/scene_inven.h"

#include "hub/placeholder_screen.h"

namespace dd {

std::shared_ptr<Scene> SceneInven::scene() {
  return PlaceholderScene("SceneInven");
}

}  // namespace dd
