#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/renderer.h"

namespace dd::web {

// A coverage picture: one byte of alpha per pixel, rows top to bottom.
struct AlphaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
  std::uint8_t At(int x, int y) const { return alpha[static_cast<std::size_t>(y * width + x)]; }
};

// One TrueType face rasterised the way the desktop's text library lays it out: a font of N
// pixels has an em of N pixels, glyph advances are whole pixels (as hinting leaves them), pair
// kerning moves the pen in 1/64 pixels, and wrapped lines break at the last space that fits.
// The desktop hints the glyph outlines and we do not, so single pixels of the edges may differ.
class FontRaster {
 public:
  // False when the bytes are not a font this rasteriser reads.
  bool Load(std::vector<unsigned char> bytes);
  bool Loaded() const { return loaded_; }

  struct Metrics {
    int ascent = 0;
    int descent = 0;
    int height = 0;    // one line's surface height
    int lineSkip = 0;  // from one baseline to the next
  };
  Metrics MetricsAt(int pixels) const;

  // White text of the given pixel size, wrapped at wrapPixels (0: only at line breaks), each
  // line placed left, centred or right within the wrap width. Empty (0 × 0) for text with no
  // width, as the desktop gives no picture for it.
  AlphaImage RenderWrapped(const std::string& utf8, int pixels, int wrapPixels, TextAlignH align);
  // The width and height of RenderWrapped's picture, found without drawing a glyph.
  void MeasureWrapped(const std::string& utf8, int pixels, int wrapPixels, TextAlignH align,
                      int* width, int* height);

  // The width of one line as laid out (no wrapping).
  int LineWidth(const std::string& utf8, int pixels);

 private:
  struct Glyph {
    int left = 0;  // bitmap offset right of the pen
    int top = 0;   // bitmap rows above the baseline
    int width = 0;
    int rows = 0;
    int advance = 0;  // 1/64 pixel
    std::vector<std::uint8_t> bitmap;
    bool rendered = false;
  };
  struct Placed {
    const Glyph* glyph;
    int x;  // pen position, 1/64 pixel
  };
  struct Line {
    int width = 0;
    int height = 0;
    int xStart = 0;
    int yStart = 0;
    std::vector<Placed> glyphs;
    // The pen's reach so far and the code points that still fit a measured width.
    int fitting = 0;
    int fittingWidth = 0;
  };

  struct Wrapped {
    std::vector<std::u32string> lines;
    int width = 0;  // 0: nothing to draw
    int height = 0;
  };
  Wrapped Wrap(const std::string& utf8, int pixels, int wrapPixels, TextAlignH align);

  Glyph& GlyphOf(int index, int pixels, bool withBitmap);
  Line Layout(const std::u32string& text, int pixels, int measureWidth, bool withBitmaps);
  void Draw(const Line& line, int x, int y, AlphaImage* image);

  struct Face;
  std::shared_ptr<Face> face_;
  std::vector<unsigned char> bytes_;
  bool loaded_ = false;
  std::map<std::pair<int, int>, Glyph> glyphs_;  // (pixels, glyph index)
};

// The whole file; false when it cannot be read.
bool ReadFileBytes(const std::string& path, std::vector<unsigned char>* bytes);

// UTF-8 to code points; a malformed sequence becomes U+FFFD, as the desktop shows it.
std::u32string DecodeUtf8(const std::string& text);

}  // namespace dd::web
