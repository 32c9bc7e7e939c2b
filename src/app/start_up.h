#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "app/game/launch.h"
#include "platform/key_value_store.h"
#include "platform/services.h"

namespace dd {

class Director;

// Where pictures, sounds and fonts are looked for: --assets, the installation's
// (share/dice-delve/assets beside the bin folder of the executable), then the build's.
std::vector<std::string> AssetFolders(const std::string& commandLineFolder);

// The keys every played save holds: those the first launch writes.
std::vector<std::string> PlayedSaveKeys();

// Opens the settings store of --store, or the default one. On a fatal problem (another copy of
// the game holds it, or it cannot be written) returns null with the reason.
std::unique_ptr<KeyValueStore> OpenStore(const CommandLine& options, std::string* error);

// Puts the session's services in Platform() and restores the earlier ones when it ends.
class ServicesScope {
 public:
  explicit ServicesScope(const Services& services) : saved_(Platform()) { Platform() = services; }
  ~ServicesScope() { Platform() = saved_; }
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;

 private:
  Services saved_;
};

// Runs the first scene: the title, or with --start the hub's loader and then that scene (with
// --dungeon setting the run's level and area first). False with the reason when the scene
// cannot be built.
bool LaunchFirstScene(const CommandLine& options, GameHooks& game, Director& director,
                      std::string* error);

}  // namespace dd
