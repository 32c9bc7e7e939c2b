#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace dd {

class Director;
class Scene;

// What start-up, the frame loops and the headless `state` line need from the game.
class GameHooks {
 public:
  virtual ~GameHooks() = default;

  // The title scene, run first at launch.
  virtual std::shared_ptr<Scene> FirstScene() = 0;
  // A screen by the class name of its layer (one of StartableScenes()); null if unknown.
  virtual std::shared_ptr<Scene> BuildScene(const std::string& className) = 0;
  // The hub's loader, run before --start builds its scene: the store is set up on a first
  // launch and g_Info is reloaded from it otherwise.
  virtual void LoadSavedGame() = 0;
  // The "run" object of a headless `state` line while a run is on screen; nothing otherwise.
  virtual std::optional<nlohmann::json> RunState(Scene& running) = 0;

  // Frame steps per shown frame: the player's game speed, 1 to 3.
  virtual int GameSpeed() const;

  // The application's lifecycle: the frame loop stops in the background and restarts in the
  // foreground.
  virtual void DidEnterBackground(Director& director);
  virtual void WillEnterForeground(Director& director);
};

// The game's screens: the title first, the others by class name from the scene registry, the
// run's fields from the run screen on the running scene.
std::unique_ptr<GameHooks> MakeGameHooks();

}  // namespace dd
