/*
 * Builds scenes sized to the 320 × 480 design area; the named factory adds only the class name.
 */
#include "platform/engine/scene.h"

namespace dd {

Scene::Scene() {
  SetContentSize({320.0f, 480.0f});
}

std::shared_ptr<Scene> Scene::Create() {
  return MakePooled<Scene>();
}

std::shared_ptr<Scene> Scene::Create(const std::string& className) {
  auto scene = Create();
  scene->SetClassName(className);
  return scene;
}

}  // namespace dd
