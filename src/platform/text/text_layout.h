#pragma once

#include <string>

#include "platform/engine/renderer.h"
#include "platform/text/font_raster.h"

namespace dd::web {

// A label's picture as the desktop makes it: the wrapped lines laid into the label's box by
// its alignment, cut off where they overflow, and the size the label takes in points. The
// picture is empty (0 × 0) when there is nothing to draw.
struct TextPicture {
  AlphaImage pixels;
  Size size;
};

TextPicture LayOutText(FontRaster& font, const std::string& text, const TextStyle& style,
                       float pixelsPerPoint);

// The sizes of LayOutText's label and picture, found without drawing: what a run that draws
// nothing needs.
struct TextExtent {
  Size size;           // points
  int pixelWidth = 0;  // 0 × 0 when there is nothing to draw
  int pixelHeight = 0;
};

TextExtent MeasureText(FontRaster& font, const std::string& text, const TextStyle& style,
                       float pixelsPerPoint);

}  // namespace dd::web
