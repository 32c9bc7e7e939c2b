#pragma once

#include <memory>

#include "platform/web/gl_renderer.h"
#include "platform/web/web_graphics_source.h"

namespace dd::web {

// The canvas the game draws on (#stage): its WebGL context, the renderer, and the pictures and
// text made for it.
class WebStage {
 public:
  static constexpr const char* kCanvas = "#stage";
  static constexpr const char* kAssets = "/assets";

  // False, with a log line, when the page gives no WebGL.
  bool Open();
  // The drawing buffer follows the canvas's CSS box times the device pixel ratio, so the
  // picture stays sharp on a phone; text made after a change is rasterised at the new scale.
  // True when the buffer changed size, which clears it.
  bool Fit();

  GlRenderer& Renderer() { return *renderer_; }
  WebGraphicsSource& Graphics() { return *graphics_; }
  double CssWidth() const { return cssWidth_; }
  double CssHeight() const { return cssHeight_; }

 private:
  std::unique_ptr<GlRenderer> renderer_;
  std::unique_ptr<WebGraphicsSource> graphics_;
  int bufferWidth_ = 0;
  int bufferHeight_ = 0;
  double cssWidth_ = 0.0;
  double cssHeight_ = 0.0;
};

}  // namespace dd::web
