#include "app/start_up.h"

#include <cstdio>

#include "app/executable_folder.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/store/settings_store.h"
#include "screen/save_notice.h"
#include "state/game_speed.h"
#include "state/info.h"
#include "state/record_loader.h"

namespace dd {

std::vector<std::string> AssetFolders(const std::string& commandLineFolder) {
  std::vector<std::string> folders;
  if (!commandLineFolder.empty()) folders.push_back(commandLineFolder);
  // An installed game plays its own installed pictures, even on the machine that built it.
  const std::string bin = ExecutableFolder();
  if (!bin.empty()) folders.push_back(bin + "../share/dice-delve/assets");
  folders.push_back(DD_ASSET_DIR);
  return folders;
}

std::vector<std::string> PlayedSaveKeys() {
  return FirstRunKeys();
}

std::unique_ptr<KeyValueStore> OpenStoreOrSayWhy(const CommandLine& options) {
  const std::string path =
      options.storePath.empty() ? SettingsStore::DefaultPath() : options.storePath;
  std::string error;
  std::unique_ptr<KeyValueStore> store = SettingsStore::Open(path, &error, PlayedSaveKeys());
  if (!store) std::fprintf(stderr, "dice-delve: %s\n", error.c_str());
  return store;
}

bool LaunchFirstScene(const CommandLine& options, GameHooks& game, Director& director,
                      std::string* error) {
  if (KeyValueStore* store = Platform().store) LoadGameSpeed(g_Info, *store);
  std::shared_ptr<Scene> scene;
  if (options.startScene.empty()) {
    scene = game.FirstScene();
  } else {
    game.LoadSavedGame();
    if (options.dungeonLevel > 0) {
      g_Info.Set_DungeonLv(options.dungeonLevel);
      g_Info.Set_DungeonArea(options.dungeonArea);
    } else if (options.startScene == "MapLayer") {
      // The save holds no dungeon; a run named without one is a new game's first: level 1, area 1.
      g_Info.Set_DungeonLv(1);
      g_Info.Set_DungeonArea(1);
    }
    scene = game.BuildScene(options.startScene);
  }
  if (!scene) {
    *error = "cannot build the scene " +
             (options.startScene.empty() ? std::string("of the title") : options.startScene);
    return false;
  }
  director.RunWithScene(std::move(scene));
  if (KeyValueStore* store = Platform().store) WatchForFailedSaves(director, *store);
  return true;
}

}  // namespace dd
