#pragma once

#include <optional>

#include "platform/engine/geometry.h"

namespace dd {

// The few keys the game knows, whatever the keyboard: each stands for a button of the screen.
enum class Key {
  kMain,   // the screen's main button
  kBack,   // back, cancel, close
  kSound,  // the sound switch
  kSpeed,  // the game speed switch
};

// Where a key's touch lands: a design point, or nothing while the key stands for no button.
using KeyTarget = std::optional<Vec2>;

}  // namespace dd
