// The busiest battle moment, for the benchmarks and the browser's benchmark page alike: the
// mage's Meteo raining on a monster that does not fall, while a coin shower pours out of it —
// meteors in flight, landings with their explosions, notices and damage numbers, and some sixty
// coins in the air. Needs nothing but the game and a director wired in as the game's.

#pragma once

#include "battle/monster.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "platform/engine/engine.h"
#include "state/info.h"

namespace dd::bench {

constexpr float kStormFrame = 1.0f / 60.0f;

// Keeps the storm up: the monster never falls, meteors keep coming and the shower never ends.
inline void StormFrame(Director& director, MapLayer& layer) {
  if (layer.monster) layer.monster->hp = 1 << 30;
  layer.run.coinShower = true;
  layer.run.coinsToDrop = layer.run.coinsDropped + 1000;
  director.Step(kStormFrame);
}

inline void StormFor(Director& director, MapLayer& layer, double seconds) {
  for (double t = 0; t < seconds; t += kStormFrame) StormFrame(director, layer);
}

// Runs a level-10 battle on the director and lets the mage cast Meteo; returns the battle.
inline MapLayer* StartMeteoStorm(Director& director) {
  g_Info = Info();
  g_Info.dungeonLv = 10;
  g_Info.dungeonArea = 3;
  g_Info.selectedChar = kMage;
  g_Info.waitingChar = -1;
  g_Info.level[kMage] = 30;
  g_Info.active[kMage] = true;
  for (int& s : g_Info.skillLv[kMage]) s = 10;
  g_Info.skillLv[kNinja][2] = 10;
  auto scene = MapLayer::scene();
  MapLayer* layer = MapLayer::Of(*scene);
  director.RunWithScene(scene);
  layer->MapEventBattle();
  StormFor(director, *layer, 2.0);
  layer->battle.battleAction = 1;
  layer->battle.attackType = 3;
  layer->PlayerAttack();
  StormFor(director, *layer, 3.0);
  return layer;
}

}  // namespace dd::bench
