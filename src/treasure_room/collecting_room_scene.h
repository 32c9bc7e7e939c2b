#pragma once

#include <memory>

namespace dd {

class Scene;

// The treasure room; a stand-in screen that leads back to the hub until the real one is built.
class CollectingRoomScene {
 public:
  static std::shared_ptr<Scene> scene();
};

}  // namespace dd
