/*
 * Turns words and a style into a surface of white glyphs plus a size in points. Draw converts
 * points to pixels, gets the shared font at that size from FontOfPixelSize, renders the wrapped
 * lines and, if the style gives a box, copies them into a surface of the box's size. The one font
 * is resized between calls, so its size and alignment are set anew for each text.
 */
#include "platform/sdl/text_raster.h"

#include <algorithm>

#include "platform/engine/text_box.h"
#include "platform/log.h"

namespace dd {
namespace {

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

// The font must close before TTF_Quit, which shuts down the library it belongs to.
TextRaster::~TextRaster() {
  if (font_) TTF_CloseFont(font_);
  if (ttf_ == Started::kYes) TTF_Quit();
}

// Each way of failing to get a font is remembered: a failed start, a search that found nothing
// and, by clearing the path, a file that would not open. Later texts then return null at once
// without repeating the work or the warning.
TTF_Font* TextRaster::FontOfPixelSize(int pixels) {
  if (ttf_ == Started::kNotYet) {
    ttf_ = TTF_Init() == 0 ? Started::kYes : Started::kFailed;
    if (ttf_ == Started::kFailed) LogWarning(std::string("no text rendering: ") + TTF_GetError());
  }
  if (ttf_ != Started::kYes) return nullptr;
  if (font_) {
    if (pixels != fontPixels_ && TTF_SetFontSize(font_, pixels) != 0) {
      LogWarning(std::string("cannot size the font: ") + TTF_GetError());
      return nullptr;
    }
    fontPixels_ = pixels;
    return font_;
  }
  if (!fontSearched_) {
    fontSearched_ = true;
    fontPath_ = assets_.FindFont();
  }
  if (fontPath_.empty()) return nullptr;
  font_ = TTF_OpenFont(fontPath_.c_str(), pixels);
  if (!font_) {
    LogWarning("cannot open font '" + fontPath_ + "': " + TTF_GetError());
    fontPath_.clear();
    return nullptr;
  }
  fontPixels_ = pixels;
  return font_;
}

TextRaster::Picture TextRaster::Draw(const std::string& text, const TextStyle& style,
                                     float pixelsPerPoint) {
  Picture picture;
  picture.size = style.box;
  TTF_Font* font = FontOfPixelSize(std::max(1, TextPixels(style.size, pixelsPerPoint)));
  if (!font) return picture;
  // Without a box height, one line of the font stands in, so empty text still has a height: a line
  // skip of 28 pixels at 2 pixels per point gives 14 points.
  if (picture.size.height <= 0.0f) {
    picture.size.height = static_cast<float>(TTF_FontLineSkip(font)) / pixelsPerPoint;
  }
  if (text.empty()) return picture;

  // A wrap width of 0 makes SDL_ttf break lines only at newlines.
  const int wrapPixels = style.box.width > 0.0f ? TextPixels(style.box.width, pixelsPerPoint) : 0;
  TTF_SetFontWrappedAlign(font, WrappedAlign(style.alignH));
  SDL_Surface* glyphs =
      TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapPixels);
  if (!glyphs) {
    LogWarning(std::string("cannot render text: ") + TTF_GetError());
    return picture;
  }
  const bool boxed = style.box.width > 0.0f || style.box.height > 0.0f;
  if (!boxed) {
    picture.size = {glyphs->w / pixelsPerPoint, glyphs->h / pixelsPerPoint};
    picture.pixels = glyphs;
    return picture;
  }

  // Lay the lines into the box; whatever overflows it is cut off.
  const int boxWidth = style.box.width > 0.0f ? wrapPixels : glyphs->w;
  // A side the style leaves open takes the size of the rendered lines, so a box may fix just its
  // width or just its height.
  const int boxHeight =
      style.box.height > 0.0f ? TextPixels(style.box.height, pixelsPerPoint) : glyphs->h;
  SDL_Surface* boxSurface = SDL_CreateRGBSurfaceWithFormat(
      0, std::max(1, boxWidth), std::max(1, boxHeight), 32, SDL_PIXELFORMAT_RGBA32);
  if (!boxSurface) {
    SDL_FreeSurface(glyphs);
    return picture;
  }
  // Clear but white, not black, so linear filtering does not darken the edges of the glyphs.
  SDL_FillRect(boxSurface, nullptr, SDL_MapRGBA(boxSurface->format, 255, 255, 255, 0));
  const int whereH = static_cast<int>(style.alignH);
  const int whereV = static_cast<int>(style.alignV);
  SDL_Rect at{AlignedOffset(boxWidth, glyphs->w, whereH),
              AlignedOffset(boxHeight, glyphs->h, whereV), glyphs->w, glyphs->h};
  // Copies the glyphs' alpha as it is instead of blending it with the box.
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(glyphs, nullptr, boxSurface, &at);
  SDL_FreeSurface(glyphs);
  picture.size = {boxWidth / pixelsPerPoint, boxHeight / pixelsPerPoint};
  // A side given by the style is reported exactly as asked, free of the rounding to whole pixels.
  if (style.box.width > 0.0f) picture.size.width = style.box.width;
  if (style.box.height > 0.0f) picture.size.height = style.box.height;
  picture.pixels = boxSurface;
  return picture;
}

}  // namespace dd
