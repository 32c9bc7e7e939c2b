#pragma once

#include "platform/input/key_input.h"

namespace dd::web {

// The desktop's key table read for a browser key: `key` and `code` are a KeyboardEvent's. A key
// pressed with Ctrl, Alt or the command key is the browser's, never the game's.
KeyMeaning DomKeyMeaning(const char* key, const char* code, bool withModifier);

}  // namespace dd::web
