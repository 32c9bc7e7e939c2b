/*
 * Maps class names to scene builders in one table, and the lookup, the list of names and the scene
 * change all work from it. A new screen therefore needs one entry here and no change to the
 * functions.
 */
#include "app/scene_registry.h"

#include <algorithm>

#include "app/ending_scene.h"
#include "app/loading_layer.h"
#include "app/opening_scene.h"
#include "dungeon/map_layer.h"
#include "hub/rank_scene.h"
#include "inventory/scene_inven.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/log.h"
#include "platform/services.h"
#include "shop/shop.h"
#include "treasure_room/collecting_room_scene.h"

namespace dd {
namespace {

using SceneBuilder = std::shared_ptr<Scene> (*)();

struct SceneEntry {
  const char* className;
  SceneBuilder build;  // null: the screen is not built yet, a bare scene of that name stands in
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

// Compares whole names, case included. The pointer leads into the static table, so it stays valid
// for the life of the program.
const SceneEntry* Find(const std::string& className) {
  for (const SceneEntry& entry : kScenes) {
    if (className == entry.className) return &entry;
  }
  return nullptr;
}

}  // namespace

const std::vector<std::string>& SceneClassNames() {
  // Built once, on the first call, in table order; later calls return the same vector.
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

void SwitchScene(const std::string& className, float fadeSeconds) {
  Director* director = Platform().director;
  std::shared_ptr<Scene> scene = BuildScene(className);
  // The new scene is built before the running one is touched, so an unknown name is logged and
  // leaves the current screen up.
  if (!director || !scene) {
    LogError("cannot switch to the screen " + className);
    return;
  }
  director->ReplaceScene(std::move(scene), fadeSeconds);
}

}  // namespace dd
