#pragma once

#include <memory>
#include <string>
#include <vector>

namespace dd {

class Scene;

// Every screen of the game by the class name of its layer ("RankScene"). Screens switch through
// here so none of them needs the others' headers, and the headless --start option takes the
// same names.
const std::vector<std::string>& SceneClassNames();
bool IsSceneClassName(const std::string& className);

// A newly built scene of that class; null for a name that is not a screen of the game.
std::shared_ptr<Scene> BuildScene(const std::string& className);

// Replaces the running scene with a new one of that class behind a fade.
void SwitchScene(const std::string& className, float fadeSeconds);

}  // namespace dd
