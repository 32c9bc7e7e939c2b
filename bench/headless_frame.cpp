#include <benchmark/benchmark.h>

#include "idle_title.h"

namespace dd {
namespace {

// One frame of the title as a headless script steps it.
void BM_HeadlessIdleFrameOfTheFirstScene(benchmark::State& state) {
  bench::IdleTitle title;
  for (auto _ : state) title.Frame();
  state.SetLabel(title.director.RunningScene()->ClassName());
}
BENCHMARK(BM_HeadlessIdleFrameOfTheFirstScene);

}  // namespace
}  // namespace dd
