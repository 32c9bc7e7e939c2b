// One frame of the busiest battle moment: the mage's Meteo raining on a monster that does not
// fall, while a coin shower pours out of it — meteors in flight, landings with their explosions,
// notices and damage numbers, and some sixty coins in the air.

#include <benchmark/benchmark.h>

#include "battle/monster.h"
#include "bench_support.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "platform/engine/engine.h"
#include "platform/random.h"
#include "platform/services.h"
#include "state/info.h"

namespace {

using dd::bench::BenchGraphics;
using dd::bench::kFrame;

struct MeteoStorm {
  MeteoStorm() {
    rng.Seed(20261222);
    dd::bench::WireIn(director, graphics, rng);
    dd::g_Info = dd::Info();
    dd::g_Info.dungeonLv = 10;
    dd::g_Info.dungeonArea = 3;
    dd::g_Info.selectedChar = dd::kMage;
    dd::g_Info.waitingChar = -1;
    dd::g_Info.level[dd::kMage] = 30;
    dd::g_Info.active[dd::kMage] = true;
    for (int& s : dd::g_Info.skillLv[dd::kMage]) s = 10;
    dd::g_Info.skillLv[dd::kNinja][2] = 10;
    auto scene = dd::MapLayer::scene();
    layer = dd::MapLayer::Of(*scene);
    director.RunWithScene(scene);
    layer->MapEventBattle();
    Run(2.0);
    layer->battle.battleAction = 1;
    layer->battle.attackType = 3;
    layer->PlayerAttack();
    Run(3.0);
  }
  ~MeteoStorm() { dd::bench::WireOut(director); }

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
  dd::Director director;
  dd::LibcRng rng;
  dd::MapLayer* layer = nullptr;
};

std::size_t CountNodes(const dd::Node& node) {
  std::size_t n = 1;
  for (const auto& child : node.Children()) n += CountNodes(*child);
  return n;
}

void BM_BattleMeteoFrameStep(benchmark::State& state) {
  MeteoStorm storm;
  for (auto _ : state) storm.Frame();
  state.counters["nodes"] = static_cast<double>(CountNodes(*storm.layer));
  // Coins, meteors, explosions and notices hang on the battle view.
  state.counters["in view"] = static_cast<double>(storm.layer->battleView->Children().size());
}
BENCHMARK(BM_BattleMeteoFrameStep);

void BM_BattleMeteoFrameStepAndDraw(benchmark::State& state) {
  MeteoStorm storm;
  dd::bench::StepAndDrawFrames(state, storm);
  state.counters["nodes"] = static_cast<double>(CountNodes(*storm.layer));
}
BENCHMARK(BM_BattleMeteoFrameStepAndDraw);

}  // namespace
