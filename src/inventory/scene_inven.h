#pragma once

#include <memory>

namespace dd {

class Scene;

// The inventory; a stand-in screen that leads back to the hub until the real one is built.
class SceneInven {
 public:
  static std::shared_ptr<Scene> scene();
};

}  // namespace dd
