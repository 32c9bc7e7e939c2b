// The autopilot playing from a fresh save in memory, as `--headless --autoplay` does: real
// pictures, the virtual clock, one iteration a run. Its figure is game seconds per wall second.

#include <benchmark/benchmark.h>

#include "autoplay/autoplay_session.h"
#include "headless_game.h"
#include "state/info.h"

namespace dd {
namespace {

struct AutoplayGame : bench::HeadlessGame {
  // As `--headless --autoplay` does, the sound calls nobody reads are not kept.
  AutoplayGame() : HeadlessGame(1700007919) { calls.StopKeeping(); }

  // Plays to the end of the next run; returns the game seconds it took.
  double NextRun() {
    const long start = runner.Frames();
    const std::size_t runs = session.Log().Runs().size();
    while (session.Log().Runs().size() == runs) {
      session.Frame(static_cast<double>(runner.Frames()) / kFramesPerSecond);
      runner.AdvanceFrames(1);
    }
    return static_cast<double>(runner.Frames() - start) / kFramesPerSecond;
  }

  AutoplaySession session{director, Strategy(), [this] {
                            AutoplaySession::Hooks hooks;
                            hooks.facts = [] { return FactsFrom(g_Info); };
                            return hooks;
                          }()};
};

void BM_AutoplayRunsFromAFreshSave(benchmark::State& state) {
  AutoplayGame game;
  double gameSeconds = 0;
  for (auto _ : state) gameSeconds += game.NextRun();
  state.counters["game_s/wall_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s/run"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutoplayRunsFromAFreshSave)
    ->Iterations(60)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dd
