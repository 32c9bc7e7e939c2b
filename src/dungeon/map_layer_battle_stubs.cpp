// Stand-ins until the battle joins the run: a battle square, and the goal, raise nothing.
#include "dungeon/map_layer.h"

namespace dd {

void MapLayer::MapEventBattle() {
  LandNothing();
}
void MapLayer::InitPlayerBattle() {}
void MapLayer::InitBattleEffects() {}
void MapLayer::UpdateMonsterHpBar() {}
void MapLayer::UpdateBattleButtonLook() {}
void MapLayer::CloseBattleResult() {}
void MapLayer::HeroTouched() {}
void MapLayer::BattleCardOpen() {}
void MapLayer::BuyChance() {}
Size MapLayer::MonsterSize() const {
  return {};
}
MonsterSnapshot MapLayer::MonsterFields() const {
  return {};
}

}  // namespace dd
