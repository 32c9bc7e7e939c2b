#include "app/game/scene_registry.h"

#include <algorithm>

#include "dungeon/map_layer.h"
#include "hub/rank_scene.h"
#include "inventory/scene_inven.h"
#include "platform/engine/scene.h"
#include "screen/scene_switch.h"
#include "shop/shop.h"
#include "title/ending_scene.h"
#include "title/loading_layer.h"
#include "title/opening_scene.h"
#include "treasure_room/collecting_room_scene.h"

namespace dd {
namespace {

struct SceneEntry {
  const char* className;
  std::shared_ptr<Scene> (
      *build)();  // null: the screen is not built yet, a bare scene of that name stands in
};

const SceneEntry kScenes[] = {
    {"LoadingLayer", &LoadingLayer::scene},
    {"OpeningScene", &OpeningScene::scene},
    {"RankScene", &RankScene::scene},
    {"MapLayer", &MapLayer::scene},
    {"SceneInven", &SceneInven::scene},
    {"Shop", &Shop::scene},
    {"CollectingRoomScene", &CollectingRoomScene::scene},
    {"EndingScene", &EndingScene::scene},
};

const SceneEntry* Find(const std::string& className) {
  for (const SceneEntry& entry : kScenes) {
    if (className == entry.className) return &entry;
  }
  return nullptr;
}

}  // namespace

const std::vector<std::string>& SceneClassNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const SceneEntry& entry : kScenes) all.emplace_back(entry.className);
    return all;
  }();
  return names;
}

bool IsSceneClassName(const std::string& className) {
  return Find(className) != nullptr;
}

std::shared_ptr<Scene> BuildScene(const std::string& className) {
  const SceneEntry* entry = Find(className);
  if (!entry) return nullptr;
  if (entry->build) return entry->build();
  return Scene::Create(className);
}

// Installed while the program loads, before any screen can ask to switch: whatever links the
// game's screens in has them switch to one another.
const bool g_installed = (InstallSceneBuilder(&BuildScene), true);

}  // namespace dd
