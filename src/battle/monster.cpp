/*
 * Builds a monster whose picture is cut by kind from the caller's sheet and whose stats come from
 * level, kind and area.
 */
#include "battle/monster.h"

#include "battle/monster_table.h"

namespace dd {

std::shared_ptr<Monster> Monster::createMonster(int level, int kind, TexturePtr sheet, int area) {
  auto monster = std::make_shared<Monster>();
  // Assigns the MonsterStats base alone, leaving the sprite part as constructed.
  static_cast<MonsterStats&>(*monster) = MakeMonster(level, kind, area);
  const MonsterCell cell = MonsterCellFor(kind);
  monster->SetTexture(std::move(sheet));
  monster->SetTextureRect({static_cast<float>(cell.x), static_cast<float>(cell.y),
                           static_cast<float>(cell.w), static_cast<float>(cell.h)});
  return monster;
}

}  // namespace dd
