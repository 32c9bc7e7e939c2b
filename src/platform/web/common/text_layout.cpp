/*
 * Makes a label's picture and its size in points: the font wraps and draws the lines at pixel
 * size, and they are then copied into the label's box by alignment. Points become pixels on the
 * way in, and pixels are divided by the same scale on the way out.
 */
#include "platform/web/common/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/text_box.h"

namespace dd::web {
TextPicture LayOutText(FontRaster& font, const std::string& text, const TextStyle& style,
                       float pixelsPerPoint) {
  TextPicture out;
  out.size = style.box;
  if (!font.Loaded()) return out;
  const float scale = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
  const int pixels = std::max(1, TextPixels(style.size, scale));
  // Set before the early returns, so an empty text still takes up one line's height.
  if (out.size.height <= 0.0f) {
    out.size.height = static_cast<float>(font.MetricsAt(pixels).lineSkip) / scale;
  }
  if (text.empty()) return out;

  const int wrapPixels = style.box.width > 0.0f ? TextPixels(style.box.width, scale) : 0;
  AlphaImage glyphs = font.RenderWrapped(text, pixels, wrapPixels, style.alignH);
  if (glyphs.width == 0) return out;
  const bool boxed = style.box.width > 0.0f || style.box.height > 0.0f;
  if (!boxed) {
    out.size = {glyphs.width / scale, glyphs.height / scale};
    out.pixels = std::move(glyphs);
    return out;
  }

  // Lay the lines into the box; whatever overflows it is cut off.
  const int boxWidth = std::max(1, style.box.width > 0.0f ? wrapPixels : glyphs.width);
  const int boxHeight =
      std::max(1, style.box.height > 0.0f ? TextPixels(style.box.height, scale) : glyphs.height);
  AlphaImage box;
  box.width = boxWidth;
  box.height = boxHeight;
  box.alpha.assign(static_cast<std::size_t>(boxWidth * boxHeight), 0);
  const int left = AlignedOffset(boxWidth, glyphs.width, static_cast<int>(style.alignH));
  const int top = AlignedOffset(boxHeight, glyphs.height, static_cast<int>(style.alignV));
  // A negative offset skips the rows that fall above the box: with top at -3, row 3 of the lines
  // is the first copied and lands on box row 0.
  for (int y = std::max(0, -top); y < glyphs.height && y + top < boxHeight; ++y) {
    for (int x = std::max(0, -left); x < glyphs.width && x + left < boxWidth; ++x) {
      box.alpha[static_cast<std::size_t>((y + top) * boxWidth + x + left)] = glyphs.At(x, y);
    }
  }
  out.size = {boxWidth / scale, boxHeight / scale};
  // The asked size is given back exactly, without the rounding to whole pixels.
  if (style.box.width > 0.0f) out.size.width = style.box.width;
  if (style.box.height > 0.0f) out.size.height = style.box.height;
  out.pixels = std::move(box);
  return out;
}

}  // namespace dd::web
