#pragma once

#include <string>

#include "platform/engine/renderer.h"
#include "platform/text/font_raster.h"

namespace dd::web {

// Pictures from the PNG files of the packed asset folder, and text in the same DejaVu Sans as
// the desktop, laid out as the desktop does. Needs the GL context to exist.
class WebGraphicsSource final : public GraphicsSource {
 public:
  explicit WebGraphicsSource(std::string assetFolder);

  // Text is rasterised at this many drawing-buffer pixels per design point.
  void SetPixelScale(float pixelsPerPoint);
  float PixelScale() const { return pixelScale_; }

  TexturePtr LoadTexture(const std::string& file) override;
  TextImage RenderText(const std::string& text, const TextStyle& style) override;

 private:
  bool FontReady();

  std::string folder_;
  float pixelScale_ = 1.0f;
  FontRaster font_;
  bool fontTried_ = false;
};

}  // namespace dd::web
