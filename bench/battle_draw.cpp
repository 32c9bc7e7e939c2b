// Drawing one frame of the busiest battle moment with real pictures in SDL's software
// renderer, at the window's size, beside a raw replay of the same quads through
// SDL_RenderGeometry in the same run: the ratio (the median over frames) is what our renderer
// adds.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <vector>

#include "app/start_up.h"
#include "bench_support.h"
#include "meteo_storm_setup.h"
#include "platform/desktop/design_mapping.h"
#include "platform/random.h"
#include "platform/sdl/sdl_blend.h"
#include "platform/sdl/sdl_graphics_source.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/sdl_texture.h"

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 720;

// The quads of one frame as SDL takes them, with nothing of ours in between.
struct RawQuad {
  SDL_Texture* texture = nullptr;
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  SDL_Vertex vertices[4];
};

class QuadRecorder final : public dd::Renderer {
 public:
  QuadRecorder(SDL_Renderer* sdl, std::shared_ptr<void> alive) : sdl_(sdl), alive_(alive) {}
  void BeginFrame(dd::Color4B) override { quads.clear(); }
  void DrawQuad(const dd::Texture* texture, const dd::Quad& quad, dd::Color4B color,
                dd::BlendFunc blend) override {
    RawQuad raw;
    raw.mode = dd::ComposeBlendMode(blend);
    if (texture) {
      raw.texture = static_cast<const dd::SdlTexture*>(texture)->On(sdl_, alive_);
      if (!raw.texture) return;
    }
    for (int i = 0; i < 4; ++i) {
      const dd::Vec2 p = dd::DesignToOutput(quad.v[i].position, kWidth, kHeight);
      raw.vertices[i] = {{p.x, p.y},
                         {color.r, color.g, color.b, color.a},
                         {quad.v[i].texCoord.x, quad.v[i].texCoord.y}};
    }
    quads.push_back(raw);
  }
  void EndFrame() override {}

  std::vector<RawQuad> quads;

 private:
  SDL_Renderer* sdl_;
  std::shared_ptr<void> alive_;
};

void Replay(SDL_Renderer* sdl, const std::vector<RawQuad>& quads) {
  static const int kIndices[6] = {0, 1, 2, 2, 1, 3};
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
  SDL_RenderClear(sdl);
  for (const RawQuad& q : quads) {
    if (q.texture) {
      SDL_SetTextureBlendMode(q.texture, q.mode);
    } else {
      SDL_SetRenderDrawBlendMode(sdl, q.mode);
    }
    SDL_RenderGeometry(sdl, q.texture, q.vertices, 4, kIndices, 6);
  }
  SDL_RenderFlush(sdl);
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

double SecondsOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_BattleFrameDrawInTheSoftwareRenderer(benchmark::State& state) {
  dd::AssetLocator assets(dd::AssetFolders(""));
  dd::SdlGraphicsSource graphics(assets);
  graphics.SetPixelScale(dd::PixelsPerPoint(kWidth, kHeight));
  dd::Director director;
  dd::LibcRng rng;
  rng.Seed(20261222);
  dd::bench::WireIn(director, graphics, rng);
  dd::MapLayer* layer = dd::bench::StartMeteoStorm(director);

  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  double raw = 0.0;
  // Frame by frame, so one frame slowed by the machine weighs no more than any other.
  std::vector<double> ratios;
  {
    dd::SdlRenderer renderer(sdl, false);
    auto alive = std::make_shared<int>(0);
    QuadRecorder recorder(sdl, alive);
    // Every picture decoded and uploaded before the timing starts.
    director.Draw(renderer);
    director.Draw(recorder);
    bool oursFirst = true;
    for (auto _ : state) {
      // The same frame both ways, in turn and each first every other time, so the machine's
      // load and the caches fall on both alike.
      director.Draw(recorder);
      double mine = 0.0;
      double theirs = 0.0;
      if (!oursFirst) theirs = SecondsOf([&] { Replay(sdl, recorder.quads); });
      mine = SecondsOf([&] { director.Draw(renderer); });
      if (oursFirst) theirs = SecondsOf([&] { Replay(sdl, recorder.quads); });
      oursFirst = !oursFirst;
      raw += theirs;
      ratios.push_back(mine / theirs);
      state.SetIterationTime(mine);
      dd::bench::StormFrame(director, *layer);
    }
    state.counters["quads"] = static_cast<double>(recorder.quads.size());
  }
  using benchmark::Counter;
  state.counters["raw SDL ms"] = Counter(raw * 1e3, Counter::kAvgIterations);
  state.counters["ours / raw"] = Median(ratios);
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  dd::bench::WireOut(director);
}
// A frame takes tens of milliseconds, so a few seconds give enough frames for a steady ratio.
BENCHMARK(BM_BattleFrameDrawInTheSoftwareRenderer)
    ->UseManualTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
