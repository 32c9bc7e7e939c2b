/*
 * Builds a scene holding a single layer, which shows the given name in the middle of a brown board
 * and switches to RankScene when a touch ends. The layer is complete once constructed and keeps
 * one flag afterwards.
 */
#include "hub/placeholder_screen.h"

#include "app/scene_registry.h"
#include "platform/engine/engine.h"
#include "platform/services.h"

namespace dd {

namespace {

class PlaceholderLayer : public Layer {
 public:
  explicit PlaceholderLayer(const std::string& name) {
    auto board = LayerColor::Create(Color4B{66, 40, 30, 255});
    AddChild(std::move(board));
    auto label = Label::Create(name, "", 20);
    // The director has to be installed before the layer is made, because its design size centres
    // the label.
    const Size window = Platform().director->DesignSize();
    label->SetPosition(window.width * 0.5f, window.height * 0.5f);
    AddChild(std::move(label));
    SetTouchEnabled(true);
  }

  bool TouchBegan(Vec2) override { return true; }
  void TouchEnded(Vec2) override {
    // Another touch may end before the switch has happened; the flag lets only the first one ask
    // for it.
    if (left_) return;
    left_ = true;
    SwitchScene("RankScene", 0.1f);
  }

 private:
  bool left_ = false;
};

}  // namespace

std::shared_ptr<Scene> PlaceholderScene(const std::string& className) {
  auto scene = Scene::Create(className);
  scene->AddChild(std::make_shared<PlaceholderLayer>(className));
  return scene;
}

}  // namespace dd
