#pragma once

#include <string>

namespace dd {

class Director;
class GameHooks;

// Which scene a launch opens: the title, or a screen by name (the headless --start), with the
// run's level and area for a run (0: the save's own, or a new game's first).
struct LaunchChoice {
  std::string startScene;  // "" → the title
  int dungeonLevel = 0;
  int dungeonArea = 0;
};

// Runs the first scene, the same on the desktop and in the page: the saved game speed, the
// title, or the hub's loader and then the named scene (with the level and area set first), and
// a watch that tells a failed save on whatever screen runs. False with the reason when the
// scene cannot be built.
bool LaunchScene(const LaunchChoice& choice, GameHooks& game, Director& director,
                 std::string* error);

}  // namespace dd
