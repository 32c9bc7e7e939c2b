#pragma once

#include <memory>

#include "battle/combatants.h"
#include "platform/engine/sprite.h"

namespace dd {

// A monster on screen: its picture and its battle record in one object, so the rules work on
// the very fields the screen shows.
class Monster : public Sprite, public MonsterStats {
 public:
  // The kind's cell of the level's sheet with the stats of the table (area 1 for an area other
  // than 2 or 3); a level or kind out of range gives zero stats.
  static std::shared_ptr<Monster> createMonster(int level, int kind, TexturePtr sheet, int area);
};

}  // namespace dd
