#pragma once

// How a screen comes to be: its layer class has a static create() and an Init(), and its scene
// holds that one layer.

#include <memory>
#include <utility>

#include "platform/engine/scene.h"

namespace dd {

// Makes the layer and sets it up; nullptr when it cannot start.
template <class ScreenLayer>
std::shared_ptr<ScreenLayer> CreateScreenLayer() {
  auto layer = std::make_shared<ScreenLayer>();
  return layer->Init() ? layer : nullptr;
}

// The screen's scene with its layer from ScreenLayer::create(); left empty when the layer cannot
// start, so a caller still has a scene to run.
template <class ScreenLayer>
std::shared_ptr<Scene> SceneOfScreen(const char* name) {
  auto scene = Scene::Create(name);
  if (auto layer = ScreenLayer::create()) scene->AddChild(std::move(layer));
  return scene;
}

}  // namespace dd
