// What the benchmarks share: pictures that cost nothing to load, a renderer that only counts,
// a director wired in as the game's, and a settings file in a throw-away folder.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/engine/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/store/settings_store.h"

namespace dd::bench {

class BenchTexture final : public Texture {
 public:
  BenchTexture(int width, int height) : width_(width), height_(height) {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }

 private:
  int width_;
  int height_;
};

// Every picture and every text is the same texture of the given size.
class BenchGraphics final : public GraphicsSource {
 public:
  BenchGraphics(int width, int height) : texture_(std::make_shared<BenchTexture>(width, height)) {}
  TexturePtr LoadTexture(const std::string&) override { return texture_; }
  TextImage RenderText(const std::string&, const TextStyle& style) override {
    return {texture_, {100.0f, style.size}};
  }

 private:
  TexturePtr texture_;
};

class CountingRenderer final : public Renderer {
 public:
  void BeginFrame(Color4B) override {}
  void DrawQuad(const Texture*, const Quad&, Color4B, BlendFunc) override { ++quads; }
  void EndFrame() override {}
  long quads = 0;
};

inline void ReportQuadsPerFrame(benchmark::State& state, const CountingRenderer& renderer) {
  state.counters["quads/frame"] =
      benchmark::Counter(static_cast<double>(renderer.quads), benchmark::Counter::kAvgIterations);
}

constexpr float kFrame = 1.0f / 60.0f;

// Steps and draws the screen's frames for as long as the benchmark runs; the screen has a
// Frame() that steps it and the director it draws with.
template <class Screen>
void StepAndDrawFrames(benchmark::State& state, Screen& screen) {
  CountingRenderer renderer;
  for (auto _ : state) {
    screen.Frame();
    screen.director.Draw(renderer);
  }
  ReportQuadsPerFrame(state, renderer);
}

// Makes this director and these dice the game's, as the running game's start-up does.
inline void WireIn(Director& director, GraphicsSource& graphics, Rng& rng) {
  director.SetGraphicsSource(&graphics);
  Platform().director = &director;
  Platform().rng = &rng;
}

// Lets the running screen go, with one last frame for its clean-up, and unwires the director.
inline void WireOut(Director& director) {
  director.RunWithScene(Scene::Create());
  director.Step(kFrame);
  Platform().director = nullptr;
  Platform().rng = nullptr;
}

// A settings file in a fresh temporary folder, removed with the folder at the end.
class TempSettingsFile {
 public:
  explicit TempSettingsFile(const std::string& name) {
    std::string pattern = "/tmp/dd-bench-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
      LogError("no temporary folder for " + pattern);
      return;
    }
    dir_ = pattern;
    std::string error;
    store_ = SettingsStore::Open(dir_ + "/settings.db", &error);
    if (!store_) LogError(error);
  }
  // Only ever the folder made above: never a shared one.
  ~TempSettingsFile() {
    store_.reset();
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  TempSettingsFile(const TempSettingsFile&) = delete;
  TempSettingsFile& operator=(const TempSettingsFile&) = delete;
  SettingsStore* get() { return store_.get(); }
  const std::string& Folder() const { return dir_; }

 private:
  std::string dir_;
  std::unique_ptr<SettingsStore> store_;
};

}  // namespace dd::bench
