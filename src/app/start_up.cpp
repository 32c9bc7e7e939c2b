/*
 * Turns command line options into what a session needs: the asset folders, the settings store and
 * the first scene.
 */
#include "app/start_up.h"

#include "app/executable_folder.h"
#include "platform/store/settings_store.h"
#include "state/record_loader.h"

namespace dd {

std::vector<std::string> AssetFolders(const std::string& commandLineFolder) {
  std::vector<std::string> folders;
  if (!commandLineFolder.empty()) folders.push_back(commandLineFolder);
  // An installed game plays its own installed pictures, even on the machine that built it.
  const std::string bin = ExecutableFolder();
  // Joined without a separator, so the folder has to end in a slash: "/usr/bin/" gives
  // "/usr/bin/../share/dice-delve/assets".
  if (!bin.empty()) folders.push_back(bin + "../share/dice-delve/assets");
  // The build's folder is added unconditionally, so the list is never empty.
  folders.push_back(DD_ASSET_DIR);
  return folders;
}

std::vector<std::string> PlayedSaveKeys() {
  return FirstRunKeys();
}

std::unique_ptr<KeyValueStore> OpenStore(const CommandLine& options, std::string* error) {
  const std::string path =
      options.storePath.empty() ? SettingsStore::DefaultPath() : options.storePath;
  // An empty storePath has already been replaced by the default path; a null result is passed on
  // to the caller.
  return SettingsStore::Open(path, error, PlayedSaveKeys());
}

bool LaunchFirstScene(const CommandLine& options, GameHooks& game, Director& director,
                      std::string* error) {
  return LaunchScene({options.startScene, options.dungeonLevel, options.dungeonArea}, game,
                     director, error);
}

}  // namespace dd
