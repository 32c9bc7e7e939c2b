// The busiest battle moment, kept up for as long as a benchmark runs: the mage's Meteo raining on a
// monster that does not fall, while a coin shower pours out of it — meteors in flight, landings
// with their explosions, notices and damage numbers, and some sixty coins in the air.

#pragma once

#include "battle/monster.h"
#include "bench_support.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "platform/engine/engine.h"
#include "platform/random.h"
#include "platform/services.h"
#include "state/info.h"

namespace dd::bench {

struct MeteoStorm {
  MeteoStorm() {
    rng.Seed(20261222);
    WireIn(director, graphics, rng);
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
    layer = MapLayer::Of(*scene);
    director.RunWithScene(scene);
    layer->MapEventBattle();
    Run(2.0);
    layer->battle.battleAction = 1;
    layer->battle.attackType = 3;
    layer->PlayerAttack();
    Run(3.0);
  }
  ~MeteoStorm() { WireOut(director); }

  // Keeps the storm up: the monster never falls, meteors keep coming and the shower never ends.
  void Frame() {
    if (layer->monster) layer->monster->hp = 1 << 30;
    layer->run.coinShower = true;
    layer->run.coinsToDrop = layer->run.coinsDropped + 1000;
    director.Step(kFrame);
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) Frame();
  }

  BenchGraphics graphics{512, 512};
  Director director;
  LibcRng rng;
  MapLayer* layer = nullptr;
};

}  // namespace dd::bench
