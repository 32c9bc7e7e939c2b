#pragma once

#include <memory>
#include <string>

#include "platform/key_value_store.h"

namespace dd::web {

// The browser's save, the same settings table as the desktop's settings.db. The page opens it
// before the game starts (checking it, falling back to the last good copy, telling the player) and
// keeps it as Module.ddSave; this side only reads and writes through it. Null when the page has
// none, which a page that failed to open the save never starts the game with.
std::unique_ptr<KeyValueStore> OpenWebStore(const std::string& saveName);

}  // namespace dd::web
