#pragma once

#include <memory>

#include "platform/engine/engine.h"

namespace dd {

// The ending after the first win over the last boss: one picture and six lines, then the hub.
// The game counts as cleared once it has played, so it is shown only once.
class EndingScene : public Layer {
 public:
  static std::shared_ptr<Scene> scene();
  static std::shared_ptr<EndingScene> create();
  bool Init();

  void EndThisScene();

  bool TouchBegan(Vec2) override { return true; }
};

}  // namespace dd
