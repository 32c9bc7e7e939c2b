#pragma once

#include <memory>
#include <string>

#include "platform/desktop/asset_locator.h"
#include "platform/engine/renderer.h"
#include "platform/sdl/text_raster.h"

namespace dd {

// Pictures from PNG files found by the asset locator, and text in DejaVu Sans (the one face
// behind the game's "Arial", "Tonburi" and default font). Works without a window.
// Neither keeps its pixels once a renderer holds them: a picture is read again from its file,
// text drawn again from its words, should another renderer need them.
class SdlGraphicsSource final : public GraphicsSource {
 public:
  explicit SdlGraphicsSource(AssetLocator& assets);
  SdlGraphicsSource(const SdlGraphicsSource&) = delete;
  SdlGraphicsSource& operator=(const SdlGraphicsSource&) = delete;

  // Text is rasterised at this many output pixels per design point so it stays sharp on a
  // large window; sizes are still reported in points.
  // Text already made keeps the scale it was made at.
  void SetPixelScale(float pixelsPerPoint);
  float PixelScale() const { return pixelScale_; }

  TexturePtr LoadTexture(const std::string& file) override;
  TextImage RenderText(const std::string& text, const TextStyle& style) override;

 private:
  AssetLocator& assets_;
  float pixelScale_ = 1.0f;
  std::shared_ptr<TextRaster> text_;
};

}  // namespace dd
