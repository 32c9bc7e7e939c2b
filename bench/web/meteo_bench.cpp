// The benchmark page's module: the busiest battle frame (the mage's Meteo on a monster that does
// not fall, under a coin shower) on the real WebGL renderer with the real pictures, stepped and
// drawn on every animation frame. The page reads what a frame costs through dd_bench_report and
// draws the same quads on a bare WebGL page through dd_bench_quads.
#include <emscripten.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dungeon/map_layer.h"
#include "meteo_storm_setup.h"
#include "platform/automation/call_log.h"
#include "platform/automation/recording_audio.h"
#include "platform/automation/recording_host.h"
#include "platform/clock.h"
#include "platform/engine/engine.h"
#include "platform/memory_store.h"
#include "platform/random.h"
#include "platform/services.h"
#include "platform/web/gl_renderer.h"
#include "platform/web/web_stage.h"

namespace dd::web {
namespace {

// Loads through the stage's source and remembers which file each picture came from, so the bare
// page can draw the same pictures.
class NamingGraphics final : public GraphicsSource {
 public:
  explicit NamingGraphics(GraphicsSource& source) : source_(source) {}
  TexturePtr LoadTexture(const std::string& file) override {
    TexturePtr texture = source_.LoadTexture(file);
    if (texture) names_[texture.get()] = file;
    return texture;
  }
  TextImage RenderText(const std::string& text, const TextStyle& style) override {
    return source_.RenderText(text, style);
  }
  // "" for text and for what it did not load.
  std::string NameOf(const Texture* texture) const {
    auto found = names_.find(texture);
    return found == names_.end() ? "" : found->second;
  }

 private:
  GraphicsSource& source_;
  std::map<const Texture*, std::string> names_;
};

// Passes every quad on and keeps the last frame's, for the bare page to draw the same.
class RecordingRenderer final : public Renderer {
 public:
  RecordingRenderer(GlRenderer& gl, const NamingGraphics& names) : gl_(gl), names_(names) {}
  void BeginFrame(Color4B clear) override {
    quads_.clear();
    gl_.BeginFrame(clear);
  }
  void DrawQuad(const Texture* texture, const Quad& quad, Color4B color, BlendFunc blend) override {
    const auto* ours = dynamic_cast<const GlTexture*>(texture);
    quads_.push_back({quad, color, blend, ours ? static_cast<int>(ours->Id()) : 0,
                      ours ? ours->Width() : 1, ours ? ours->Height() : 1, names_.NameOf(texture)});
    gl_.DrawQuad(texture, quad, color, blend);
  }
  void EndFrame() override { gl_.EndFrame(); }

  nlohmann::json QuadsJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const Recorded& r : quads_) {
      std::vector<float> v;
      for (const QuadVertex& q : r.quad.v) {
        v.insert(v.end(), {q.position.x, q.position.y, q.texCoord.x, q.texCoord.y});
      }
      out.push_back({{"v", v},
                     {"rgba", {r.color.r, r.color.g, r.color.b, r.color.a}},
                     {"texture", r.texture},
                     {"size", {r.width, r.height}},
                     {"file", r.file},
                     {"blend", {static_cast<int>(r.blend.src), static_cast<int>(r.blend.dst)}}});
    }
    return out;
  }

 private:
  struct Recorded {
    Quad quad;
    Color4B color;
    BlendFunc blend;
    int texture;
    int width;
    int height;
    std::string file;
  };
  GlRenderer& gl_;
  const NamingGraphics& names_;
  std::vector<Recorded> quads_;
};

struct Bench {
  WebStage stage;
  CallLog calls;
  RecordingAudio audio{calls};
  RecordingHost host{calls};
  MemoryStore store;
  VirtualClock clock{1766620800};
  LibcRng rng;
  Director director;
  MapLayer* layer = nullptr;
  std::unique_ptr<NamingGraphics> names;
  std::unique_ptr<RecordingRenderer> recorder;
  std::vector<double> stepDrawMs;
  double stepMs = 0.0;  // of all frames so far, the step alone
  std::string report;

  void Storm() { bench::StormFrame(director, *layer); }
};

Bench* g_bench = nullptr;

void Frame(void* data) {
  Bench& b = *static_cast<Bench*>(data);
  b.stage.Fit();
  const double start = emscripten_get_now();
  b.Storm();
  b.stepMs += emscripten_get_now() - start;
  b.director.Draw(*b.recorder);
  b.stepDrawMs.push_back(emscripten_get_now() - start);
}

}  // namespace
}  // namespace dd::web

extern "C" {

// {"frames", "meanMs", "medianMs", "p95Ms", "quads", "drawCalls"} over the frames so far.
EMSCRIPTEN_KEEPALIVE const char* dd_bench_report() {
  dd::web::Bench& b = *dd::web::g_bench;
  std::vector<double> ms = b.stepDrawMs;
  std::sort(ms.begin(), ms.end());
  double sum = 0.0;
  for (double m : ms) sum += m;
  const auto at = [&](double q) {
    return ms.empty() ? 0.0 : ms[static_cast<std::size_t>(q * static_cast<double>(ms.size() - 1))];
  };
  nlohmann::json out = {
      {"frames", ms.size()},
      {"meanMs", ms.empty() ? 0.0 : sum / static_cast<double>(ms.size())},
      {"medianMs", at(0.5)},
      {"p95Ms", at(0.95)},
      {"maxMs", ms.empty() ? 0.0 : ms.back()},
      {"stepMeanMs", ms.empty() ? 0.0 : b.stepMs / static_cast<double>(ms.size())},
      {"quads", b.recorder->QuadsJson().size()},
      {"drawCalls", b.stage.Renderer().DrawCalls()}};
  b.report = out.dump();
  return b.report.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* dd_bench_quads() {
  dd::web::Bench& b = *dd::web::g_bench;
  b.report = b.recorder->QuadsJson().dump();
  return b.report.c_str();
}

EMSCRIPTEN_KEEPALIVE void dd_bench_reset() {
  dd::web::g_bench->stepDrawMs.clear();
  dd::web::g_bench->stepMs = 0.0;
}

}  // extern "C"

int main() {
  using namespace dd;
  auto* b = new web::Bench;
  if (!b->stage.Open()) return 1;
  web::g_bench = b;
  b->names = std::make_unique<web::NamingGraphics>(b->stage.Graphics());
  b->recorder = std::make_unique<web::RecordingRenderer>(b->stage.Renderer(), *b->names);
  b->rng.Seed(20261222);
  b->director.SetGraphicsSource(b->names.get());
  Platform() = {&b->director, &b->audio, &b->host, &b->store, &b->clock, &b->rng};
  b->layer = bench::StartMeteoStorm(b->director);
  emscripten_set_main_loop_arg(web::Frame, b, 0, EM_FALSE);
  EM_ASM({
    if (Module.onFirstFrame) Module.onFirstFrame();
  });
  return 0;
}
