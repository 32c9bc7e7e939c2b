#pragma once

#include <memory>
#include <string>

namespace dd {

class Scene;

// A stand-in for a screen that is not built yet: its name on a dark board, and any touch goes
// back to the hub, so the hub's every button already leads somewhere.
std::shared_ptr<Scene> PlaceholderScene(const std::string& className);

}  // namespace dd
