#pragma once

#include <string>

#include "platform/desktop/asset_locator.h"
#include "platform/engine/renderer.h"
#include "platform/text/font_raster.h"

namespace dd {

// The sizes of pictures and text without a graphics library: a picture's from its file header,
// text's from the same layout as the desktop's text library, in the same DejaVu Sans. Its
// textures are deferred: a screenshot makes the real pictures when it draws them.
class HeadlessGraphicsSource final : public GraphicsSource {
 public:
  explicit HeadlessGraphicsSource(AssetLocator& assets) : assets_(assets) {}

  // Text is laid out at this many output pixels per design point, as the window would.
  void SetPixelScale(float pixelsPerPoint);
  float PixelScale() const { return pixelScale_; }

  TexturePtr LoadTexture(const std::string& file) override;
  TextImage RenderText(const std::string& text, const TextStyle& style) override;

 private:
  bool FontReady();

  AssetLocator& assets_;
  float pixelScale_ = 1.0f;
  web::FontRaster font_;
  bool fontTried_ = false;
};

}  // namespace dd
