#include <dlfcn.h>
#include <unistd.h>

#include "app/executable_folder.h"
#include "app/sdl_side.h"

namespace dd {
namespace {

constexpr const char* kModuleFile = "dice-delve-sdl.so";
constexpr const char* kEntry = "DiceDelveSdlSide";

// Beside the program in the build folder; in lib/dice-delve/ beside bin/ once installed. Never
// from the working folder or the environment, so nothing but our own module is ever loaded.
std::vector<std::string> ModulePlaces() {
  const std::string folder = ExecutableFolder();
  if (folder.empty()) return {};
  return {folder + kModuleFile, folder + "../lib/dice-delve/" + kModuleFile};
}

struct Loaded {
  SdlSide* side = nullptr;
  std::string error;
  bool tried = false;
};

Loaded& TheModule() {
  static Loaded loaded;
  return loaded;
}

void Load(Loaded& loaded) {
  loaded.tried = true;
  const std::vector<std::string> places = ModulePlaces();
  std::string found;
  for (const std::string& place : places) {
    if (access(place.c_str(), F_OK) == 0) {
      found = place;
      break;
    }
  }
  if (found.empty()) {
    loaded.error = std::string("the SDL module ") + kModuleFile + " is not installed";
    if (!places.empty()) loaded.error += " (looked for " + places.front() + ")";
    return;
  }
  // Every symbol bound now: a module that does not fit this program fails here, with dlerror's
  // reason, rather than in the middle of a frame.
  void* module = dlopen(found.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!module) {
    const char* why = dlerror();
    loaded.error = "cannot load the SDL module " + found + ": " + (why ? why : "unknown reason");
    return;
  }
  using Entry = SdlSide* (*)();
  auto entry = reinterpret_cast<Entry>(dlsym(module, kEntry));
  loaded.side = entry ? entry() : nullptr;
  if (!loaded.side) loaded.error = "the SDL module " + found + " is not the game's";
}

}  // namespace

SdlSide* LoadSdlSide(std::string* error) {
  Loaded& loaded = TheModule();
  if (!loaded.tried) Load(loaded);
  if (!loaded.side && error) *error = loaded.error;
  return loaded.side;
}

void QuitSdlSide() {
  if (SdlSide* side = TheModule().side) side->Quit();
}

}  // namespace dd
