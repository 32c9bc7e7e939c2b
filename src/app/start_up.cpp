#include "app/start_up.h"

#include <cstdio>

#include "app/executable_folder.h"
#include "platform/store/settings_store.h"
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
  return LaunchScene({options.startScene, options.dungeonLevel, options.dungeonArea}, game,
                     director, error);
}

}  // namespace dd
