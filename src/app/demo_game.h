#pragma once

#include <memory>
#include <string>

#include "app/game_hooks.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"

namespace dd {

// A stand-in screen for the start-up plumbing: the title picture, a marker under the touch, the
// title music at set-up and "showIntersAd" when a touch begins, as the title itself does.
class DemoLayer : public Layer {
 public:
  // A scene whose class name is the given one, holding a demo layer.
  static std::shared_ptr<Scene> CreateScene(const std::string& className);

  bool TouchBegan(Vec2 point) override;
  void TouchMoved(Vec2 point) override;
  void TouchEnded(Vec2 point) override;

 private:
  void Init();
  Node* marker_ = nullptr;
};

class DemoGameHooks final : public GameHooks {
 public:
  std::shared_ptr<Scene> FirstScene() override;
  std::shared_ptr<Scene> BuildScene(const std::string& className) override;
  void LoadSavedGame() override {}
  std::optional<nlohmann::json> RunState(Scene& running) override;
};

}  // namespace dd
