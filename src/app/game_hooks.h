#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace dd {

class Director;
class Scene;

// What start-up, the frame loops and the headless `state` line need from the game. The game's
// own implementation replaces the built-in demo in MakeGameHooks().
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

  // The application's lifecycle: the frame loop stops in the background and restarts in the
  // foreground.
  virtual void DidEnterBackground(Director& director);
  virtual void WillEnterForeground(Director& director);
};

// The game's hooks; the demo scene until the game's screens are wired in.
std::unique_ptr<GameHooks> MakeGameHooks();

}  // namespace dd
