#include "platform/sdl/sdl_graphics_source.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/engine/text_box.h"
#include "platform/headless/png_size.h"
#include "platform/log.h"
#include "platform/sdl/picture_file.h"
#include "platform/sdl/sdl_texture.h"

namespace dd {
namespace {

constexpr const char* kFontFile = "DejaVuSans.ttf";
// Where Debian's fonts-dejavu-core puts the face, for a build whose asset folder lacks the copy.
constexpr const char* kSystemFontFolder = "/usr/share/fonts/truetype/dejavu/";

int WrappedAlign(TextAlignH align) {
  switch (align) {
    case TextAlignH::kLeft:
      return TTF_WRAPPED_ALIGN_LEFT;
    case TextAlignH::kCenter:
      return TTF_WRAPPED_ALIGN_CENTER;
    case TextAlignH::kRight:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

SdlGraphicsSource::SdlGraphicsSource(AssetLocator& assets) : assets_(assets) {
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    LogWarning(std::string("PNG support is missing: ") + IMG_GetError());
  }
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) LogWarning(std::string("no text rendering: ") + TTF_GetError());
}

SdlGraphicsSource::~SdlGraphicsSource() {
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

void SdlGraphicsSource::SetPixelScale(float pixelsPerPoint) {
  if (pixelsPerPoint > 0.0f && std::isfinite(pixelsPerPoint)) pixelScale_ = pixelsPerPoint;
}

TexturePtr SdlGraphicsSource::LoadTexture(const std::string& file) {
  const std::string path = assets_.Find(file);
  if (path.empty()) return nullptr;
  int width = 0;
  int height = 0;
  if (ReadPngSize(path, &width, &height)) return SdlTexture::FromFile(path, width, height);
  // Not a PNG we can size from its header: decoding it now is the only way to know its size,
  // or that it is no picture at all.
  return SdlTexture::FromSurface(DecodePicture(path));
}

TTF_Font* SdlGraphicsSource::FontOfPixelSize(int pixels) {
  if (!ttfReady_) return nullptr;
  auto found = fonts_.find(pixels);
  if (found != fonts_.end()) return found->second;
  if (!fontSearched_) {
    fontSearched_ = true;
    fontPath_ = assets_.FindQuietly(kFontFile);
    if (fontPath_.empty()) {
      const std::string systemFont = std::string(kSystemFontFolder) + kFontFile;
      if (SDL_RWops* probe = SDL_RWFromFile(systemFont.c_str(), "rb")) {
        SDL_RWclose(probe);
        fontPath_ = systemFont;
      }
    }
    if (fontPath_.empty()) assets_.WarnMissing(kFontFile);
  }
  if (fontPath_.empty()) return nullptr;
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixels);
  if (!font) {
    LogWarning("cannot open font '" + fontPath_ + "': " + TTF_GetError());
    fontPath_.clear();
    return nullptr;
  }
  fonts_[pixels] = font;
  return font;
}

TextImage SdlGraphicsSource::RenderText(const std::string& text, const TextStyle& style) {
  TextImage image;
  image.size = style.box;
  TTF_Font* font = FontOfPixelSize(std::max(1, TextPixels(style.size, pixelScale_)));
  if (!font) return image;
  if (image.size.height <= 0.0f) {
    image.size.height = static_cast<float>(TTF_FontLineSkip(font)) / pixelScale_;
  }
  if (text.empty()) return image;

  const int wrapPixels = style.box.width > 0.0f ? TextPixels(style.box.width, pixelScale_) : 0;
  TTF_SetFontWrappedAlign(font, WrappedAlign(style.alignH));
  SDL_Surface* glyphs =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapPixels);
  if (!glyphs) {
    LogWarning(std::string("cannot render text: ") + TTF_GetError());
    return image;
  }
  const bool boxed = style.box.width > 0.0f || style.box.height > 0.0f;
  if (!boxed) {
    image.size = {glyphs->w / pixelScale_, glyphs->h / pixelScale_};
    image.texture = SdlTexture::FromSurface(glyphs);
    return image;
  }

  // Lay the lines into the box; whatever overflows it is cut off.
  const int boxWidth = style.box.width > 0.0f ? wrapPixels : glyphs->w;
  const int boxHeight =
      style.box.height > 0.0f ? TextPixels(style.box.height, pixelScale_) : glyphs->h;
  SDL_Surface* boxSurface = SDL_CreateRGBSurfaceWithFormat(
      0, std::max(1, boxWidth), std::max(1, boxHeight), 32, SDL_PIXELFORMAT_RGBA32);
  if (!boxSurface) {
    SDL_FreeSurface(glyphs);
    return image;
  }
  SDL_FillRect(boxSurface, nullptr, SDL_MapRGBA(boxSurface->format, 255, 255, 255, 0));
  const int whereH = static_cast<int>(style.alignH);
  const int whereV = static_cast<int>(style.alignV);
  SDL_Rect at{AlignedOffset(boxWidth, glyphs->w, whereH),
              AlignedOffset(boxHeight, glyphs->h, whereV), glyphs->w, glyphs->h};
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(glyphs, nullptr, boxSurface, &at);
  SDL_FreeSurface(glyphs);
  image.size = {boxWidth / pixelScale_, boxHeight / pixelScale_};
  if (style.box.width > 0.0f) image.size.width = style.box.width;
  if (style.box.height > 0.0f) image.size.height = style.box.height;
  image.texture = SdlTexture::FromSurface(boxSurface);
  return image;
}

}  // namespace dd
