// Heap allocations per frame step, counted by replacing the global operator new in this
// program: the idle title, the dungeon walk and the busiest battle moment. A step should
// allocate no more than once per action it starts; actions, sprites and their lists come from
// the engine's block pool, so after the first frames it allocates next to nothing.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "idle_title.h"
#include "meteo_storm.h"
#include "platform/engine/action.h"
#include "walk_fixture.h"

namespace {

long g_allocations = 0;

}  // namespace

// The replacements pair malloc with free; GCC, seeing them inlined into library code, takes the
// pairing for a mismatch of new and free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  return operator new(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

// Steps the screen for as long as the benchmark runs, counting what its steps allocate beside
// the actions they start on nodes (and the actions made, parts of sequences included): per
// step, the most in one step, and how many steps allocated more often than they started
// actions.
template <class Screen>
void CountStepAllocations(benchmark::State& state, Screen& screen) {
  long allocations = 0;
  long started = 0;
  long made = 0;
  long most = 0;
  long stepsOver = 0;
  for (auto _ : state) {
    const long allocationsBefore = g_allocations;
    const long startedBefore = dd::ActionsStartedSoFar();
    const long madeBefore = dd::ActionsMadeSoFar();
    screen.Frame();
    const long stepAllocations = g_allocations - allocationsBefore;
    const long stepStarted = dd::ActionsStartedSoFar() - startedBefore;
    allocations += stepAllocations;
    started += stepStarted;
    made += dd::ActionsMadeSoFar() - madeBefore;
    most = std::max(most, stepAllocations);
    if (stepAllocations > stepStarted) ++stepsOver;
  }
  using benchmark::Counter;
  const auto perStep = [](long n) {
    return Counter(static_cast<double>(n), Counter::kAvgIterations);
  };
  state.counters["allocs/step"] = perStep(allocations);
  state.counters["started/step"] = perStep(started);
  state.counters["made/step"] = perStep(made);
  state.counters["most allocs"] = static_cast<double>(most);
  state.counters["steps over"] = static_cast<double>(stepsOver);
}

void BM_AllocationsIdleTitleStep(benchmark::State& state) {
  dd::bench::IdleTitle title;
  CountStepAllocations(state, title);
}
BENCHMARK(BM_AllocationsIdleTitleStep);

void BM_AllocationsWalkStep(benchmark::State& state) {
  dd::bench::Walk walk;
  CountStepAllocations(state, walk);
}
BENCHMARK(BM_AllocationsWalkStep);

void BM_AllocationsBattleMeteoStep(benchmark::State& state) {
  dd::bench::MeteoStorm storm;
  CountStepAllocations(state, storm);
}
BENCHMARK(BM_AllocationsBattleMeteoStep);

}  // namespace
