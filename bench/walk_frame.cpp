// One frame of the dungeon walk: the run screen stepping through throws, hops and landings,
// and drawing, with pictures that cost nothing to load.

#include <benchmark/benchmark.h>

#include "walk_fixture.h"

namespace {

using dd::bench::Walk;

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
