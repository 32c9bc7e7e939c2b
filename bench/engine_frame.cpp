// One frame of the engine (step and draw) on a busy screen: 200 sprites in nested holders, a
// quarter of them running actions, drawn into a renderer that only counts.

#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "platform/engine/engine.h"
#include "platform/services.h"

namespace {

using dd::bench::BenchGraphics;
using dd::bench::CountingRenderer;

// Builds the whole scene before the timed loop, so only stepping and drawing are measured; the
// benchmark's argument sets the sprite count.
void BM_EngineFrame(benchmark::State& state) {
  BenchGraphics graphics{256, 256};
  dd::Director director;
  director.SetGraphicsSource(&graphics);
  dd::Platform().director = &director;
  auto scene = dd::Scene::Create("Bench");
  auto* stage = scene->AddChild(dd::Node::Create());
  stage->SetScale(320.0f / 480.0f, 480.0f / 800.0f);
  const int sprites = static_cast<int>(state.range(0));
  for (int i = 0; i < sprites; ++i) {
    auto* holder = stage->AddChild(dd::Node::Create(), i % 7);
    // Twenty holders to a row: sprite 45 goes to column 5, row 2, at (120, 160).
    holder->SetPosition(static_cast<float>(i % 20) * 24.0f, static_cast<float>(i / 20) * 80.0f);
    auto* s = holder->AddChild(dd::Sprite::Create("sheet.png", {0, 0, 64, 64}));
    s->SetRotation(static_cast<float>(i));
    if (i % 4 == 0) {
      s->RunAction(dd::RepeatForever::Create(dd::Sequence::Create(
          {dd::ScaleTo::Create(0.3f, 0.9f), dd::ScaleTo::Create(0.3f, 1.0f)})));
    }
    // Multiples of 8 are also multiples of 4, so these sprites move and scale at once: of 200, 50
    // scale and 25 of those also move.
    if (i % 8 == 0) {
      s->RunAction(dd::RepeatForever::Create(
          dd::EaseSineInOut::Create(dd::MoveBy::Create(0.5f, {10.0f, 0.0f}))));
    }
  }
  auto* score = scene->AddChild(dd::AtlasLabel::Create("123456", "font.png", 16, 20, '/'));
  int counter = 0;
  // The interval is shorter than a 1/60 s step, so the text keeps changing; the lambda refers to
  // locals that must outlive the stepping.
  scene->Schedule(
      "score", [&](float) { score->SetString(std::to_string(++counter)); }, 0.001f);
  director.RunWithScene(scene);
  CountingRenderer renderer;
  for (auto _ : state) {
    director.Step(1.0f / 60.0f);
    director.Draw(renderer);
  }
  benchmark::DoNotOptimize(renderer.quads);
  // The renderer sums quads over all frames, hence the division.
  state.counters["quads/frame"] =
      static_cast<double>(renderer.quads) / static_cast<double>(state.iterations());
  // The director is a local, so the global pointer must not outlast it.
  dd::Platform().director = nullptr;
}
BENCHMARK(BM_EngineFrame)->Arg(200)->Arg(1000);

}  // namespace
