// Heap allocations per frame step, counted by replacing the global operator new in this
// program: the idle title, the dungeon walk and the busiest battle moment. A step should
// allocate nothing beyond the actions it makes.

#include <benchmark/benchmark.h>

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

// Steps the screen for as long as the benchmark runs, counting what its steps allocate and
// the actions they make, per step and in the worst step.
template <class Screen>
void CountStepAllocations(benchmark::State& state, Screen& screen) {
  long allocations = 0;
  long actions = 0;
  long worst = 0;
  long worstActions = 0;
  for (auto _ : state) {
    const long allocationsBefore = g_allocations;
    const long actionsBefore = dd::ActionsMadeSoFar();
    screen.Frame();
    const long made = g_allocations - allocationsBefore;
    const long started = dd::ActionsMadeSoFar() - actionsBefore;
    allocations += made;
    actions += started;
    if (made - started > worst - worstActions) {
      worst = made;
      worstActions = started;
    }
  }
  using benchmark::Counter;
  state.counters["allocs/step"] =
      Counter(static_cast<double>(allocations), Counter::kAvgIterations);
  state.counters["actions/step"] = Counter(static_cast<double>(actions), Counter::kAvgIterations);
  // The step that allocated most beyond the actions it made.
  state.counters["worst allocs"] = static_cast<double>(worst);
  state.counters["worst actions"] = static_cast<double>(worstActions);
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
