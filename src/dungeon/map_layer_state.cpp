/*
 * Gathers the current run for JSON: the active character and, if there is a hero node, its live
 * stats go into a snapshot, which is serialised with the run, the dungeon area and the monster
 * fields.
 */
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "state/info.h"

namespace dd {

nlohmann::json MapLayer::RunStateJson() const {
  HeroSnapshot snapshot;
  snapshot.character = ActiveCharacter(run, g_Info);
  // Without a hero the snapshot keeps its default stats.
  if (hero) {
    snapshot.hp = hero->hp;
    snapshot.mp = hero->mp;
    snapshot.atk = hero->atk;
    snapshot.def = hero->def;
    snapshot.luk = hero->luk;
  }
  // The dd:: is needed because the member function of the same name hides the free one.
  return dd::RunStateJson(run, g_Info.dungeonArea, snapshot, MonsterFields());
}

}  // namespace dd
