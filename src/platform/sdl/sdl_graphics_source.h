#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string>

#include "platform/engine/renderer.h"
#include "platform/sdl/asset_locator.h"

namespace dd {

// Pictures from PNG files found by the asset locator, and text in DejaVu Sans (the one face
// behind the game's "Arial", "Tonburi" and default font). Works without a window.
class SdlGraphicsSource final : public GraphicsSource {
 public:
  explicit SdlGraphicsSource(AssetLocator& assets);
  ~SdlGraphicsSource() override;
  SdlGraphicsSource(const SdlGraphicsSource&) = delete;
  SdlGraphicsSource& operator=(const SdlGraphicsSource&) = delete;

  // Text is rasterised at this many output pixels per design point so it stays sharp on a
  // large window; sizes are still reported in points.
  void SetPixelScale(float pixelsPerPoint);
  float PixelScale() const { return pixelScale_; }

  TexturePtr LoadTexture(const std::string& file) override;
  TextImage RenderText(const std::string& text, const TextStyle& style) override;

 private:
  TTF_Font* FontOfPixelSize(int pixels);

  AssetLocator& assets_;
  bool ttfReady_ = false;
  float pixelScale_ = 1.0f;
  std::string fontPath_;
  bool fontSearched_ = false;
  std::map<int, TTF_Font*> fonts_;
};

}  // namespace dd
