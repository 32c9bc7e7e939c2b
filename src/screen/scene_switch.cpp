/*
 * Lets a screen be opened by name through one installed builder function, which makes the scene
 * that the director then fades to.
 */
#include "screen/scene_switch.h"

#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/log.h"
#include "platform/services.h"

namespace dd {
namespace {

// Constant-initialised, so a builder installed while the program loads is never overwritten.
SceneBuilder g_builder = nullptr;

}  // namespace

void InstallSceneBuilder(SceneBuilder builder) {
  g_builder = builder;
}

std::shared_ptr<Scene> BuildInstalledScene(const std::string& className) {
  // Null when no builder is installed.
  return g_builder ? g_builder(className) : nullptr;
}

void SwitchScene(const std::string& className, float fadeSeconds) {
  Director* director = Platform().director;
  std::shared_ptr<Scene> scene = BuildInstalledScene(className);
  // Without a director or a scene the switch is logged and dropped, so the running screen stays.
  if (!director || !scene) {
    LogError("cannot switch to the screen " + className);
    return;
  }
  director->ReplaceScene(std::move(scene), fadeSeconds);
}

}  // namespace dd
