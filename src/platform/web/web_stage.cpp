#include "platform/web/web_stage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>

#include "platform/engine/design_size.h"
#include "platform/log.h"

// A phone may take the GL context away (memory pressure, a GPU reset). Every texture goes with
// it, so on its return the page starts over from the save, which every set has already made
// durable, rather than draw with pictures that are gone.
// clang-format off
EM_JS(void, dd_watch_context, (), {
  var canvas = Module.canvas || document.querySelector("#stage");
  if (!canvas) return;
  canvas.addEventListener("webglcontextlost", function(e) {
    e.preventDefault();
    console.warn("dice-delve: the page lost its WebGL context");
  }, false);
  canvas.addEventListener("webglcontextrestored", function() { location.reload(); }, false);
});

// Reading the canvas's size makes the browser lay out the page, so it is read again only after
// something that can change it.
EM_JS(void, dd_watch_size, (), {
  Module.ddStageMoved = true;
  var moved = function() { Module.ddStageMoved = true; };
  window.addEventListener("resize", moved);
  window.addEventListener("orientationchange", moved);
  document.addEventListener("fullscreenchange", moved);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", moved);
  if (window.ResizeObserver) {
    var canvas = Module.canvas || document.querySelector("#stage");
    if (canvas) new ResizeObserver(moved).observe(canvas);
  }
});

EM_JS(int, dd_take_size_change, (), {
  var moved = Module.ddStageMoved;
  Module.ddStageMoved = false;
  return moved ? 1 : 0;
});
// clang-format on

namespace dd::web {
namespace {

// Drawing buffers past twice the CSS size cost a phone's GPU (or software GL) more than the eye
// gains; the page says where it caps them (Module.ddMaxPixelRatio).
double MaxPixelRatio() {
  const double cap = EM_ASM_DOUBLE({ return Number(Module.ddMaxPixelRatio) || 0; });
  return cap >= 1.0 ? cap : 1.0e9;
}

}  // namespace

bool WebStage::Open() {
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  attributes.premultipliedAlpha = EM_FALSE;
  // The renderer draws with WebGL 1 alone; turning on every extension the browser offers took
  // the start tens of milliseconds on a phone.
  attributes.enableExtensionsByDefault = EM_FALSE;
  const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
      emscripten_webgl_create_context(kCanvas, &attributes);
  if (context <= 0) {
    LogError("this browser gives the page no WebGL");
    return false;
  }
  emscripten_webgl_make_context_current(context);
  dd_watch_context();
  dd_watch_size();
  renderer_ = std::make_unique<GlRenderer>();
  if (!renderer_->Ready()) return false;
  graphics_ = std::make_unique<WebGraphicsSource>(kAssets);
  Fit();
  return true;
}

bool WebStage::Fit() {
  if (!dd_take_size_change()) return false;
  double w = 0.0;
  double h = 0.0;
  emscripten_get_element_css_size(kCanvas, &w, &h);
  cssWidth_ = w;
  cssHeight_ = h;
  const double ratio = std::min(emscripten_get_device_pixel_ratio(), MaxPixelRatio());
  const int width = std::max(1, static_cast<int>(w * ratio + 0.5));
  const int height = std::max(1, static_cast<int>(h * ratio + 0.5));
  if (width == bufferWidth_ && height == bufferHeight_) return false;
  bufferWidth_ = width;
  bufferHeight_ = height;
  emscripten_set_canvas_element_size(kCanvas, width, height);
  renderer_->SetOutputSize(width, height);
  graphics_->SetPixelScale(std::max(width / kDesignWidth, height / kDesignHeight));
  return true;
}

}  // namespace dd::web
