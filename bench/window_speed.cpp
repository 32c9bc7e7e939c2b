// The window at each game speed: game seconds per wall second (the time the running screen's
// every-frame timer was given, over the wall time), the steps and the frames it showed a wall
// second, on the title (always moving) and with the autopilot playing. Without a display it
// starts its own Xvfb.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "app/window/run_window.h"
#include "own_display.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "platform/services.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kSettleSeconds = 2.0;
constexpr double kMeasureSeconds = 5.0;

// The game's hooks at a set speed. The window asks for the speed once a loop, which is where
// the steps are counted and the window is closed once the measure is done.
class TimedGame final : public dd::GameHooks {
 public:
  TimedGame(int speed, std::unique_ptr<dd::GameHooks> game)
      : speed_(speed), game_(std::move(game)), opened_(Clock::now()) {}

  std::shared_ptr<dd::Scene> FirstScene() override { return game_->FirstScene(); }
  std::shared_ptr<dd::Scene> BuildScene(const std::string& name) override {
    return game_->BuildScene(name);
  }
  void LoadSavedGame() override { game_->LoadSavedGame(); }
  std::optional<nlohmann::json> RunState(dd::Scene& running) override {
    return game_->RunState(running);
  }

  int GameSpeed() const override {
    const double since = std::chrono::duration<double>(Clock::now() - opened_).count();
    dd::Director* director = dd::Platform().director;
    const long steps = director ? director->FrameCount() : 0;
    Watch(director);
    if (since >= kSettleSeconds && startSteps_ < 0) {
      startSteps_ = steps;
      startedAt_ = since;
    }
    if (since >= kSettleSeconds + kMeasureSeconds && !done_) {
      done_ = true;
      steps_ = steps - startSteps_;
      wall_ = since - startedAt_;
      SDL_Event quit{};
      quit.type = SDL_QUIT;
      SDL_PushEvent(&quit);
    }
    return speed_;
  }

  long Steps() const { return steps_; }
  double Wall() const { return wall_; }
  double GameSeconds() const { return gameSeconds_; }

 private:
  // Each screen in turn is given a timer that adds up the game time of its steps.
  void Watch(dd::Director* director) const {
    dd::Scene* scene = director ? director->RunningScene() : nullptr;
    if (!scene || scene == watched_) return;
    watched_ = scene;
    scene->Schedule(
        "game seconds",
        [this, director, scene](float dt) {
          if (director->RunningScene() == scene && startSteps_ >= 0 && !done_) gameSeconds_ += dt;
        },
        0.001f);
  }

  int speed_;
  std::unique_ptr<dd::GameHooks> game_;
  Clock::time_point opened_;
  mutable long startSteps_ = -1;
  mutable double startedAt_ = 0;
  mutable bool done_ = false;
  mutable long steps_ = 0;
  mutable double wall_ = 0;
  mutable dd::Scene* watched_ = nullptr;
  mutable double gameSeconds_ = 0;
};

void BM_WindowSpeed(benchmark::State& state, bool autopilot) {
  static dd::bench::OwnDisplay display;
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const int speed = static_cast<int>(state.range(0));
  const std::string store = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") +
                            "/dd-window-speed-" + std::to_string(getpid()) + ".db";
  for (auto _ : state) {
    for (const char* suffix : {"", "-wal", "-shm"}) std::remove((store + suffix).c_str());
    const char* argv[] = {"dice-delve", "--store", store.c_str(), "--autoplay"};
    const dd::CommandLineResult command = dd::ParseCommandLine(autopilot ? 4 : 3, argv);
    TimedGame game(speed, dd::MakeGameHooks());
    if (dd::RunInWindow(command.options, game, nullptr) != 0) {
      state.SkipWithError("no window");
      break;
    }
    state.SetIterationTime(game.Wall());
    state.counters["game s per wall s"] = game.GameSeconds() / game.Wall();
    state.counters["steps per s"] = game.Steps() / game.Wall();
    state.counters["frames shown per s"] = game.Steps() / static_cast<double>(speed) / game.Wall();
  }
  for (const char* suffix : {"", "-wal", "-shm"}) std::remove((store + suffix).c_str());
}
BENCHMARK_CAPTURE(BM_WindowSpeed, title, false)
    ->DenseRange(1, 3)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_WindowSpeed, autopilot, true)
    ->DenseRange(1, 3)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace
