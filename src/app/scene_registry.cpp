#include "app/scene_registry.h"

#include <algorithm>

#include "app/loading_layer.h"
#include "dungeon/map_layer.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/log.h"
#include "platform/services.h"

namespace dd {
namespace {

using SceneBuilder = std::shared_ptr<Scene> (*)();

struct SceneEntry {
  const char* className;
  SceneBuilder build;  // null: the screen is not built yet, a bare scene of that name stands in
};

const SceneEntry kScenes[] = {
    {"LoadingLayer", &LoadingLayer::scene},
    {"OpeningScene", nullptr},
    {"RankScene", nullptr},
    {"MapLayer", &MapLayer::scene},
    {"SceneInven", nullptr},
    {"Shop", nullptr},
    {"CollectingRoomScene", nullptr},
    {"EndingScene", nullptr},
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

void SwitchScene(const std::string& className, float fadeSeconds) {
  Director* director = Platform().director;
  std::shared_ptr<Scene> scene = BuildScene(className);
  if (!director || !scene) {
    LogError("cannot switch to the screen " + className);
    return;
  }
  director->ReplaceScene(std::move(scene), fadeSeconds);
}

}  // namespace dd
