#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dd {

class Scene;

// Every screen of the game by the class name of its layer ("RankScene"): the builder the screens
// switch through (installed in the screen shell), and the names the headless --start option
// takes.
const std::vector<std::string>& SceneClassNames();
bool IsSceneClassName(const std::string& className);

// A newly built scene of that class; null for a name that is not a screen of the game.
std::shared_ptr<Scene> BuildScene(const std::string& className);

}  // namespace dd
