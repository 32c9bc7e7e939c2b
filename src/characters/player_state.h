#pragma once

#include <memory>

#include "characters/player_stats.h"
#include "platform/engine/sprite.h"

namespace dd {

// A hero on screen: a sprite that carries the hero's battle stats. The caller gives it its
// picture; rules that take PlayerStats& work on it directly.
class PlayerState : public Sprite, public PlayerStats {
 public:
  // 0 builds the active hero, 1 the waiting one, anything else that character number itself,
  // from g_Info and the worn equipment in the store.
  static std::shared_ptr<PlayerState> createPlayer(int which);

  // The character number the hero was built for (outside 0..4 for an empty waiting slot).
  int character = 0;
};

}  // namespace dd
