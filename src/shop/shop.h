#pragma once

#include <memory>

namespace dd {

class Scene;

// The shop; a stand-in screen that leads back to the hub until the real one is built.
class Shop {
 public:
  static std::shared_ptr<Scene> scene();
};

}  // namespace dd
