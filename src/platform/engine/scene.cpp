/*
 * Builds scenes that fill the design area; the named factory makes a plain scene first and then
 * records its class name.
 */
#include "platform/engine/scene.h"

#include "platform/engine/design_size.h"

namespace dd {

Scene::Scene() {
  SetContentSize(kDesignSize);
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
