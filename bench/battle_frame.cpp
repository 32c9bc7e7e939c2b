// One frame of the busiest battle moment: the mage's Meteo raining on a monster that does not
// fall, while a coin shower pours out of it — meteors in flight, landings with their explosions,
// notices and damage numbers, and some sixty coins in the air.

#include <benchmark/benchmark.h>

#include "meteo_storm.h"
#include "platform/engine/engine.h"

namespace {

using dd::bench::MeteoStorm;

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
