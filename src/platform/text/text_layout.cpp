#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/text_box.h"

namespace dd::web {
namespace {

struct Box {
  int width = 0;  // pixels; 0 when there is nothing to draw
  int height = 0;
  int left = 0;  // where the wrapped lines go in it
  int top = 0;
  Size size;  // points
};

// The label's box for wrapped lines of the given pixel size.
Box BoxFor(int glyphsWidth, int glyphsHeight, const TextStyle& style, float scale) {
  Box box;
  const bool boxed = style.box.width > 0.0f || style.box.height > 0.0f;
  if (!boxed) {
    box.width = glyphsWidth;
    box.height = glyphsHeight;
    box.size = {glyphsWidth / scale, glyphsHeight / scale};
    return box;
  }
  // Lay the lines into the box; whatever overflows it is cut off.
  const int wrapPixels = TextPixels(style.box.width, scale);
  box.width = std::max(1, style.box.width > 0.0f ? wrapPixels : glyphsWidth);
  box.height =
      std::max(1, style.box.height > 0.0f ? TextPixels(style.box.height, scale) : glyphsHeight);
  box.left = AlignedOffset(box.width, glyphsWidth, static_cast<int>(style.alignH));
  box.top = AlignedOffset(box.height, glyphsHeight, static_cast<int>(style.alignV));
  box.size = {box.width / scale, box.height / scale};
  if (style.box.width > 0.0f) box.size.width = style.box.width;
  if (style.box.height > 0.0f) box.size.height = style.box.height;
  return box;
}

// What every label shares before its lines are measured: the font's pixel size, the wrap width
// and the size of a label with nothing to draw.
struct Start {
  float scale = 1.0f;
  int pixels = 1;
  int wrapPixels = 0;
};

// False when there are no lines to lay out, `size` then being the label's.
bool StartOf(const FontRaster& font, const std::string& text, const TextStyle& style,
             float pixelsPerPoint, Start* start, Size* size) {
  *size = style.box;
  if (!font.Loaded()) return false;
  start->scale = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
  start->pixels = std::max(1, TextPixels(style.size, start->scale));
  if (size->height <= 0.0f) {
    size->height = static_cast<float>(font.MetricsAt(start->pixels).lineSkip) / start->scale;
  }
  start->wrapPixels = style.box.width > 0.0f ? TextPixels(style.box.width, start->scale) : 0;
  return !text.empty();
}

}  // namespace

TextPicture LayOutText(FontRaster& font, const std::string& text, const TextStyle& style,
                       float pixelsPerPoint) {
  TextPicture out;
  Start start;
  if (!StartOf(font, text, style, pixelsPerPoint, &start, &out.size)) return out;
  AlphaImage glyphs = font.RenderWrapped(text, start.pixels, start.wrapPixels, style.alignH);
  if (glyphs.width == 0) return out;
  const Box box = BoxFor(glyphs.width, glyphs.height, style, start.scale);
  out.size = box.size;
  if (box.width == glyphs.width && box.height == glyphs.height && box.left == 0 && box.top == 0) {
    out.pixels = std::move(glyphs);
    return out;
  }
  AlphaImage boxed;
  boxed.width = box.width;
  boxed.height = box.height;
  boxed.alpha.assign(static_cast<std::size_t>(box.width * box.height), 0);
  for (int y = std::max(0, -box.top); y < glyphs.height && y + box.top < box.height; ++y) {
    for (int x = std::max(0, -box.left); x < glyphs.width && x + box.left < box.width; ++x) {
      boxed.alpha[static_cast<std::size_t>((y + box.top) * box.width + x + box.left)] =
          glyphs.At(x, y);
    }
  }
  out.pixels = std::move(boxed);
  return out;
}

TextExtent MeasureText(FontRaster& font, const std::string& text, const TextStyle& style,
                       float pixelsPerPoint) {
  TextExtent out;
  Start start;
  if (!StartOf(font, text, style, pixelsPerPoint, &start, &out.size)) return out;
  int width = 0;
  int height = 0;
  font.MeasureWrapped(text, start.pixels, start.wrapPixels, style.alignH, &width, &height);
  if (width == 0) return out;
  const Box box = BoxFor(width, height, style, start.scale);
  out.size = box.size;
  out.pixelWidth = box.width;
  out.pixelHeight = box.height;
  return out;
}

}  // namespace dd::web
