/*
 * Runs the autopilot without a window and turns what it logged into an exit status.
 * AutoplayHeadless gets a session from StartAutopilot, then alternates between letting the session
 * act and advancing one frame, until enough runs are logged or progress stops. The session's log
 * feeds both the stop test and WriteReport, and time is read from the frame counter, so the wall
 * clock only measures speed.
 */
#include "app/autoplay_runner.h"
#include "app/sdl_side.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "autoplay/autoplay_session.h"
#include "platform/automation/script_runner.h"
#include "state/info.h"

namespace dd {
namespace {

// Game seconds without a finished run after which the autopilot is taken to be stuck: far longer
// than the slowest run of the last level takes.
constexpr double kStuckSeconds = 4 * 3600;

// An empty path skips its output, so with neither file asked for this succeeds at once. A failed
// report returns before the chart is tried, while a failed chart leaves the report in place.
bool WriteReport(const CommandLine& options, const AutoplaySession& session,
                 const ReportTotals& totals) {
  const std::vector<RunRecord>& runs = session.Log().Runs();
  if (!options.reportFile.empty()) {
    std::ofstream out(options.reportFile);
    out << ReportJson(runs, totals).dump(2) << "\n";
    if (!out) {
      std::fprintf(stderr, "dice-delve: cannot write the report '%s'\n",
                   options.reportFile.c_str());
      return false;
    }
  }
  if (!options.chartFile.empty()) {
    int clears = 0;
    int deaths = 0;
    for (const RunRecord& run : runs) {
      // Each comparison adds 0 or 1; a run with another result counts in neither, so clears and
      // deaths may add up to less than the runs.
      clears += run.result == "clear";
      deaths += run.result == "death";
    }
    std::string title = "Autoplay (" + totals.strategy + "): " + std::to_string(runs.size()) +
                        " runs, " + std::to_string(clears) + " clears, " + std::to_string(deaths) +
                        " deaths";
    if (totals.endingRun > 0) title += ", the ending after run " + std::to_string(totals.endingRun);
    std::string error;
    // Loaded only when a chart is wanted; either failing step leaves its reason in the same error
    // string.
    SdlSide* side = LoadSdlSide(&error);
    if (!side || !side->DrawChart(runs, title, options.chartFile, &error)) {
      std::fprintf(stderr, "dice-delve: %s\n", error.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace

std::unique_ptr<AutoplaySession> StartAutopilot(const CommandLine& options, Director& director) {
  Strategy strategy;
  std::string error;
  if (!LoadStrategy(options.strategy, &strategy, &error)) {
    std::fprintf(stderr, "dice-delve: --strategy: %s\n", error.c_str());
    return nullptr;
  }
  AutoplaySession::Hooks hooks;
  // Reads g_Info at each call, so the session gets the present state and not a copy from the
  // start.
  hooks.facts = [] { return FactsFrom(g_Info); };
  return std::make_unique<AutoplaySession>(director, strategy, std::move(hooks));
}

int AutoplayHeadless(const CommandLine& options, Director& director, ScriptRunner& frames) {
  std::unique_ptr<AutoplaySession> pilot = StartAutopilot(options, director);
  if (!pilot) return 2;
  AutoplaySession& session = *pilot;

  const auto wallStart = std::chrono::steady_clock::now();
  const auto GameSeconds = [&frames] {
    return static_cast<double>(frames.Frames()) / kFramesPerSecond;
  };
  const double gameStart = GameSeconds();
  // The test for a positive count comes first: with 0 only the stuck check ends the loop, and a
  // negative count never reaches the unsigned cast.
  const auto runsDone = [&] {
    return options.autoplayRuns > 0 &&
           session.Log().Runs().size() >= static_cast<std::size_t>(options.autoplayRuns);
  };
  bool stuck = false;
  while (!runsDone()) {
    session.Frame(GameSeconds());
    frames.AdvanceFrames(1);
    // Measured after the step, with the new time; exactly 14400 seconds still passes.
    if (session.SecondsSinceProgress(GameSeconds()) > kStuckSeconds) {
      stuck = true;
      break;
    }
  }

  ReportTotals totals;
  totals.gameSeconds = GameSeconds() - gameStart;
  totals.wallSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  totals.strategy = session.Pilot().GetStrategy().name;
  totals.endingRun = session.Log().EndingRun();
  // Written even when stuck, so the finished runs are kept although the status is 1.
  const bool written = WriteReport(options, session, totals);
  std::fprintf(stderr, "autoplay: %zu runs, %.0f game seconds in %.1f wall seconds (%.0fx)\n",
               session.Log().Runs().size(), totals.gameSeconds, totals.wallSeconds,
               totals.wallSeconds > 0 ? totals.gameSeconds / totals.wallSeconds : 0.0);
  if (stuck) {
    std::fprintf(stderr, "dice-delve: the autopilot made no progress for %.0f game seconds on %s\n",
                 kStuckSeconds, session.Log().InRun() ? "a run" : "the screens between runs");
    return 1;
  }
  return written ? 0 : 1;
}

}  // namespace dd
