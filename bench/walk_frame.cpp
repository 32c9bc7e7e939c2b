// One frame of the dungeon walk: the run screen stepping through throws, hops and landings,
// and drawing, with pictures that cost nothing to load.

#include <benchmark/benchmark.h>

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

struct Walk {
  Walk() {
    dd::bench::WireIn(director, graphics, rng);
    dd::g_Info = dd::Info();
    dd::g_Info.dungeonLv = 10;
    dd::g_Info.level[0] = 1;
    dd::g_Info.waitingChar = 1;
    auto scene = dd::MapLayer::scene();
    layer = dynamic_cast<dd::MapLayer*>(scene->Children().front().get());
    director.RunWithScene(scene);
  }
  ~Walk() { dd::bench::WireOut(director); }

  // Keeps the die going: a new throw whenever the walk waits for one, from the start again at
  // the goal.
  void Frame() {
    if (layer->TouchEnabled() && !layer->run.diceBusy) {
      if (layer->run.atGoal) {
        layer->run.atGoal = false;
        layer->run.squaresMoved = 0;
        layer->run.progressShown = 0;
      }
      director.Touch(dd::TouchPhase::kBegan, {222, 58});
      director.Touch(dd::TouchPhase::kEnded, {222, 58});
    }
    director.Step(kFrame);
  }

  BenchGraphics graphics{480, 800};
  dd::Director director;
  // Every throw shows five pips and lands on nothing.
  dd::ScriptedRng rng{{7000}};
  dd::MapLayer* layer = nullptr;
};

void BM_WalkFrameStep(benchmark::State& state) {
  Walk walk;
  for (auto _ : state) walk.Frame();
  state.SetLabel(std::to_string(walk.layer->run.squaresMoved) + " squares");
}
BENCHMARK(BM_WalkFrameStep);

void BM_WalkFrameStepAndDraw(benchmark::State& state) {
  Walk walk;
  dd::bench::StepAndDrawFrames(state, walk);
}
BENCHMARK(BM_WalkFrameStepAndDraw);

}  // namespace
