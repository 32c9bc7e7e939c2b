/*
 * Restores the saved game speed, picks the first scene through the game's hooks, hands it to the
 * director and then sets the watch for failed saves. g_Info carries the level and area to the
 * scene. They are written after LoadSavedGame(), which may reload g_Info, and before BuildScene().
 */
#include "app/game/launch.h"

#include "app/game/game_hooks.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/services.h"
#include "screen/save_notice.h"
#include "state/game_speed.h"
#include "state/info.h"

namespace dd {

bool LaunchScene(const LaunchChoice& choice, GameHooks& game, Director& director,
                 std::string* error) {
  if (KeyValueStore* store = Platform().store) LoadGameSpeed(g_Info, *store);
  std::shared_ptr<Scene> scene;
  if (choice.startScene.empty()) {
    scene = game.FirstScene();
  } else {
    game.LoadSavedGame();
    // A level of 0 or less counts as not given, and the area is then ignored too: "MapLayer" with
    // level 0 and area 3 starts at level 1, area 1.
    if (choice.dungeonLevel > 0) {
      g_Info.Set_DungeonLv(choice.dungeonLevel);
      g_Info.Set_DungeonArea(choice.dungeonArea);
    } else if (choice.startScene == "MapLayer") {
      // The save holds no dungeon; a run named without one is a new game's first: level 1, area 1.
      g_Info.Set_DungeonLv(1);
      g_Info.Set_DungeonArea(1);
    }
    scene = game.BuildScene(choice.startScene);
  }
  if (!scene) {
    *error = "cannot build the scene " +
             (choice.startScene.empty() ? std::string("of the title") : choice.startScene);
    return false;
  }
  director.RunWithScene(std::move(scene));
  if (KeyValueStore* store = Platform().store) WatchForFailedSaves(director, *store);
  return true;
}

}  // namespace dd
