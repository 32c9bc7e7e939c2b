// The window from a cold start: the time to its first presented frame, and its peak memory a
// few seconds into the title, each beside a bare SDL program opening the same window in the
// same run. Each run is a fresh process (this program again, in a child role). Without a
// display it starts its own Xvfb.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/command_line.h"
#include "app/game/game_hooks.h"
#include "app/window/run_window.h"
#include "own_display.h"

extern char** environ;

namespace {

constexpr const char* kRoleVariable = "DD_WINDOW_START_ROLE";
constexpr const char* kPipeVariable = "DD_WINDOW_START_PIPE";

std::int64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

// The child tells the moment its first frame is on screen.
void Shown() {
  const std::int64_t at = MonotonicNanoseconds();
  const int fd = std::atoi(std::getenv(kPipeVariable));
  if (write(fd, &at, sizeof at) != static_cast<ssize_t>(sizeof at)) _exit(3);
  close(fd);
}

// A bare window, cleared; with `picture`, one window-sized picture is blended over it too,
// which is what any game pays for its first drawn frame: Mesa's software GL compiles its first
// shaders then.
[[noreturn]] void BareWindow(bool picture) {
  SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480,
                                        720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  if (picture) {
    // The size of the title's background, in varied colours so nothing is uniform.
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32);
    auto* at = static_cast<Uint32*>(pixels->pixels);
    for (int i = 0; i < pixels->w * pixels->h; ++i) at[i] = static_cast<Uint32>(i) * 2654435761u;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, pixels);
    SDL_FreeSurface(pixels);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[4] = {{{0, 0}, white, {0, 0}},
                                   {{0, 720}, white, {0, 1}},
                                   {{480, 0}, white, {1, 0}},
                                   {{480, 720}, white, {1, 1}}};
    const int indices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer, texture, corners, 4, indices, 6);
  }
  SDL_RenderPresent(renderer);
  SDL_PumpEvents();
  Shown();
  // A bare window does nothing more until it is stopped.
  for (;;) pause();
}

// With `autopilot`, the game plays itself from the title on, through screens full of text.
[[noreturn]] void GameWindow(bool autopilot) {
  const std::string store = std::string(std::getenv("DD_WINDOW_START_STORE"));
  const char* argv[] = {"dice-delve", "--store", store.c_str(), "--autoplay"};
  const dd::CommandLineResult command = dd::ParseCommandLine(autopilot ? 4 : 3, argv);
  std::unique_ptr<dd::GameHooks> game = dd::MakeGameHooks();
  // The game goes on after its first frame, as it would for a player, until it is stopped.
  dd::RunInWindow(command.options, *game, Shown);
  _exit(4);
}

// A child plays its role and never returns.
void PlayRole(const char* role) {
  if (std::strcmp(role, "bare") == 0) BareWindow(false);
  if (std::strcmp(role, "picture") == 0) BareWindow(true);
  if (std::strcmp(role, "game") == 0) GameWindow(false);
  if (std::strcmp(role, "autopilot") == 0) GameWindow(true);
  _exit(5);
}

// One display for the whole program, started on first use.
void EnsureDisplay() {
  static dd::bench::OwnDisplay display;
}

struct Child {
  pid_t pid = 0;
  std::int64_t startedAt = 0;
  std::int64_t shownAt = 0;
};

// Starts this program in a role and waits for its first frame.
Child StartAndWaitForTheFirstFrame(const char* role, const std::string& store) {
  int fds[2];
  if (pipe(fds) != 0) std::abort();
  setenv(kRoleVariable, role, 1);
  setenv(kPipeVariable, std::to_string(fds[1]).c_str(), 1);
  setenv("DD_WINDOW_START_STORE", store.c_str(), 1);
  std::remove(store.c_str());
  char self[] = "/proc/self/exe";
  char* argv[] = {self, nullptr};
  Child child;
  child.startedAt = MonotonicNanoseconds();
  if (posix_spawn(&child.pid, self, nullptr, nullptr, argv, environ) != 0) std::abort();
  unsetenv(kRoleVariable);
  close(fds[1]);
  if (read(fds[0], &child.shownAt, sizeof child.shownAt) != sizeof child.shownAt) {
    child.shownAt = 0;
  }
  close(fds[0]);
  return child;
}

void Stop(const Child& child) {
  kill(child.pid, SIGKILL);
  waitpid(child.pid, nullptr, 0);
}

// The peak resident set of a running process, in megabytes.
double PeakMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0.0;
}

std::string StorePath() {
  return std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/dd-window-start-" +
         std::to_string(getpid()) + ".db";
}

void BM_FirstFrame(benchmark::State& state, const char* role) {
  EnsureDisplay();
  const std::string store = StorePath();
  for (auto _ : state) {
    const Child child = StartAndWaitForTheFirstFrame(role, store);
    Stop(child);
    if (child.shownAt == 0) {
      state.SkipWithError("the window showed no frame");
      break;
    }
    state.SetIterationTime(static_cast<double>(child.shownAt - child.startedAt) / 1e9);
  }
  std::remove(store.c_str());
}
BENCHMARK_CAPTURE(BM_FirstFrame, bare_sdl_window, "bare")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);
BENCHMARK_CAPTURE(BM_FirstFrame, game_window, "game")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

// The median of the runs' peaks, each this many seconds after the first frame.
void BM_PeakMemory(benchmark::State& state, const char* role, int seconds) {
  EnsureDisplay();
  const std::string store = StorePath();
  std::vector<double> peaks;
  for (auto _ : state) {
    const Child child = StartAndWaitForTheFirstFrame(role, store);
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    peaks.push_back(PeakMegabytes(child.pid));
    Stop(child);
  }
  std::sort(peaks.begin(), peaks.end());
  state.counters["peak MB"] = peaks.empty() ? 0.0 : peaks[peaks.size() / 2];
  std::remove(store.c_str());
}

void BM_PeakMemoryThreeSecondsIn(benchmark::State& state, const char* role) {
  BM_PeakMemory(state, role, 3);
}
BENCHMARK_CAPTURE(BM_PeakMemoryThreeSecondsIn, bare_sdl_window, "bare")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
// Not the goal's reference: how much of the game's figure is Mesa's first drawn picture.
BENCHMARK_CAPTURE(BM_PeakMemoryThreeSecondsIn, bare_window_one_picture, "picture")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_PeakMemoryThreeSecondsIn, game_window, "game")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The autopilot playing from the title on, in real time: the opening's lines and the screens after.
void BM_PeakMemoryThirtySecondsOfAutopilot(benchmark::State& state, const char* role) {
  BM_PeakMemory(state, role, 30);
}
BENCHMARK_CAPTURE(BM_PeakMemoryThirtySecondsOfAutopilot, game_window, "autopilot")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

// A child plays its role from here, once every static of the game is made (the game's
// tables are not all ready while statics are still being made), before the benchmark
// library sees the command line.
int main(int argc, char** argv) {
  if (const char* role = std::getenv(kRoleVariable)) PlayRole(role);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
