#pragma once

#include <SDL.h>

#include <optional>

#include "platform/engine/key_touch.h"

namespace dd {

// What a key of the keyboard (or a phone's back button) does in the window: one of the game's
// keys, or the fullscreen switch, which belongs to the window and not to any screen.
struct KeyMeaning {
  std::optional<Key> game;
  bool fullscreen = false;
};

KeyMeaning MeaningOf(SDL_Keycode key);

}  // namespace dd
