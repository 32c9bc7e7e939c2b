#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "platform/desktop/asset_locator.h"
#include "platform/engine/renderer.h"

namespace dd {

// Text drawn in DejaVu Sans (the one face behind the game's "Arial", "Tonburi" and default
// font) into white glyph pixels. SDL_ttf starts on the first text, not before: a screen with
// no text never loads FreeType's drivers. The face is opened once and set to each size as text
// asks for it: an open font costs about 200 KB, and the game's labels come in a dozen sizes.
//
// Text pictures share this with their graphics source, to draw their pixels again after
// letting them go, so it outlives the source when they do.
class TextRaster {
 public:
  explicit TextRaster(AssetLocator& assets) : assets_(assets) {}
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  struct Picture {
    SDL_Surface* pixels = nullptr;  // RGBA32, owned by the caller; null for no text or no font
    Size size;                      // in points
  };
  // The same text, style and scale always give the same pixels.
  Picture Draw(const std::string& text, const TextStyle& style, float pixelsPerPoint);

 private:
  TTF_Font* FontOfPixelSize(int pixels);

  AssetLocator& assets_;  // used only to find the face, before the first text is drawn
  enum class Started { kNotYet, kYes, kFailed };
  Started ttf_ = Started::kNotYet;
  std::string fontPath_;
  bool fontSearched_ = false;
  TTF_Font* font_ = nullptr;
  int fontPixels_ = 0;
};

}  // namespace dd
