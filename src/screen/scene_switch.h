#pragma once

#include <memory>
#include <string>

namespace dd {

class Scene;

// Screens switch to one another by the class name of the other's layer ("RankScene"), so none
// of them needs the others' headers. The program that knows them all hands over the builder.
using SceneBuilder = std::shared_ptr<Scene> (*)(const std::string& className);
void InstallSceneBuilder(SceneBuilder builder);

// A newly built scene of that class from the installed builder; null for a name that is not a
// screen of the game, or before any builder is installed.
std::shared_ptr<Scene> BuildInstalledScene(const std::string& className);

// Replaces the running scene with a new one of that class behind a fade.
void SwitchScene(const std::string& className, float fadeSeconds);

}  // namespace dd
