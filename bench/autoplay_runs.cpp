// The autopilot playing from a fresh save in memory, as `--headless --autoplay` does: real
// pictures, the virtual clock, one iteration a run. Its figure is game seconds per wall second.

#include <benchmark/benchmark.h>

#include "autoplay/autoplay_session.h"
#include "headless_game.h"
#include "screen/notice_box.h"
#include "state/info.h"

namespace dd {
namespace {

struct AutoplayGame : bench::HeadlessGame {
  // As `--headless --autoplay` does, the sound calls nobody reads are not kept.
  AutoplayGame() : HeadlessGame(1700007919) { calls.StopKeeping(); }

  // Without its pictures nothing on screen has a size, so the autopilot finds nothing to touch.
  bool HasPictures() const { return !assets.FindQuietly(kNoticePicture).empty(); }

  // Plays to the end of the next run; returns the game seconds it took, or -1 when no run ended
  // within a game day (a stuck autopilot must fail the benchmark, not hang it).
  double NextRun() {
    constexpr long kGiveUpAfter = 24L * 60 * 60 * kFramesPerSecond;
    const long start = runner.Frames();
    const std::size_t runs = session.Log().Runs().size();
    while (session.Log().Runs().size() == runs) {
      if (runner.Frames() - start > kGiveUpAfter) return -1;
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
  if (!game.HasPictures()) {
    return state.SkipWithError("the game's pictures are missing: build the dd_assets target first");
  }
  double gameSeconds = 0;
  for (auto _ : state) {
    const double seconds = game.NextRun();
    if (seconds < 0) {
      state.SkipWithError("the autopilot ended no run within a game day");
      break;
    }
    gameSeconds += seconds;
  }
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
