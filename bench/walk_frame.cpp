// One frame of the dungeon walk: the run screen stepping through throws, hops and landings,
// and drawing, with pictures that cost nothing to load.

#include <benchmark/benchmark.h>

#include <memory>

#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "platform/engine/engine.h"
#include "platform/random.h"
#include "platform/services.h"
#include "state/info.h"

namespace {

class BenchTexture final : public dd::Texture {
 public:
  int Width() const override { return 480; }
  int Height() const override { return 800; }
};

class BenchGraphics final : public dd::GraphicsSource {
 public:
  dd::TexturePtr LoadTexture(const std::string&) override { return texture_; }
  dd::TextImage RenderText(const std::string&, const dd::TextStyle& style) override {
    return {texture_, {100.0f, style.size}};
  }

 private:
  dd::TexturePtr texture_ = std::make_shared<BenchTexture>();
};

class CountingRenderer final : public dd::Renderer {
 public:
  void BeginFrame(dd::Color4B) override {}
  void DrawQuad(const dd::Texture*, const dd::Quad&, dd::Color4B, dd::BlendFunc) override {
    ++quads;
  }
  void EndFrame() override {}
  long quads = 0;
};

struct Walk {
  Walk() {
    director.SetGraphicsSource(&graphics);
    dd::Platform().director = &director;
    dd::Platform().rng = &rng;
    dd::g_Info = dd::Info();
    dd::g_Info.dungeonLv = 10;
    dd::g_Info.level[0] = 1;
    dd::g_Info.waitingChar = 1;
    auto scene = dd::MapLayer::scene();
    layer = dynamic_cast<dd::MapLayer*>(scene->Children().front().get());
    director.RunWithScene(scene);
  }
  ~Walk() {
    director.RunWithScene(dd::Scene::Create());
    director.Step(kFrame);
    dd::Platform().director = nullptr;
    dd::Platform().rng = nullptr;
  }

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

  static constexpr float kFrame = 1.0f / 60.0f;
  BenchGraphics graphics;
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
  CountingRenderer renderer;
  for (auto _ : state) {
    walk.Frame();
    walk.director.Draw(renderer);
  }
  state.counters["quads/frame"] =
      benchmark::Counter(static_cast<double>(renderer.quads), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WalkFrameStepAndDraw);

}  // namespace
