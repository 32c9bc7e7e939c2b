/*
 * Lays out UTF-8 text in a TrueType font and draws it into an image of alpha values. A font has to
 * be loaded first; until then measuring gives zero and rendering an empty image. Text is decoded
 * to code points, split into lines by wrapping, and each line is laid out again with bitmaps when
 * it is drawn. Measuring and drawing share one glyph cache, keyed by pixel size and glyph index,
 * which a new font empties. Pen positions are kept in 1/64 pixel, boxes and images in whole
 * pixels.
 */
#include "platform/text/font_raster.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace dd::web {
namespace {

// 26.6 fixed point, as the desktop's text library keeps its pen.
int Floor64(int v) {
  // Clearing the low six bits rounds down for negative values too: -1 becomes -64 and gives -1,
  // where a plain division would give 0.
  return (v & -64) / 64;
}
int Ceil64(int v) {
  return Floor64(v + 63);
}

// Font units to 26.6 pixels at an em of `pixels`, rounded half away from zero.
int ToFixed(int units, int pixels, int unitsPerEm) {
  // Widened first, as the product can outgrow an int. With 2048 units to the em, 1229 units at 16
  // pixels are 614.5 and become 615; -1229 becomes -615.
  const long long scaled = static_cast<long long>(units) * pixels * 64;
  const long long half = unitsPerEm / 2;
  return static_cast<int>(scaled >= 0 ? (scaled + half) / unitsPerEm
                                      : -((-scaled + half) / unitsPerEm));
}

// Big-endian, as font files store numbers. There is no bounds check here: the caller must know
// that `at + bytes` lies inside `b`.
unsigned Read(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
  unsigned v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

// stb_truetype trusts the file; a damaged or foreign one must not make it read past the end.
// Every table it reads has to be listed, and inside the file.
bool PlausibleFont(const std::vector<unsigned char>& b) {
  if (b.size() < 12) return false;
  const unsigned tables = Read(b, 4, 2);
  // The table records, 16 bytes each after a 12-byte header, must fit before the loop below reads
  // them.
  if (12 + 16ull * tables > b.size()) return false;
  int found = 0;
  for (unsigned t = 0; t < tables; ++t) {
    const std::size_t record = 12 + 16 * static_cast<std::size_t>(t);
    // Added in 64 bits: in 32 bits an offset of 0xFFFFFFF0 and a length of 0x20 would wrap to 0x10
    // and pass the test.
    const unsigned long long end =
        static_cast<unsigned long long>(Read(b, record + 8, 4)) + Read(b, record + 12, 4);
    if (end > b.size()) return false;
    const std::string tag(reinterpret_cast<const char*>(&b[record]), 4);
    for (const char* needed : {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "maxp"}) {
      if (tag == needed) ++found;
    }
  }
  return found == 7;
}

bool IsDelimiter(char32_t c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

// `info` points into the font bytes it was initialised with, so those must neither move nor change
// while the face is in use. The vertical metrics are in font units.
struct FontRaster::Face {
  stbtt_fontinfo info{};
  int unitsPerEm = 2048;
  int ascender = 0;
  int descender = 0;
  int lineGap = 0;
};

bool ReadFileBytes(const std::string& path, std::vector<unsigned char>* bytes) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return false;
  // In one read where the size is known: a font read a character at a time costs a headless
  // run more than all its frames of play.
  const std::streamoff size = in.tellg();
  if (size > 0 && in.seekg(0)) {
    bytes->resize(static_cast<std::size_t>(size));
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes->data()), size));
  }
  // An empty file or a stream that cannot tell its size is read to its end instead; the clear
  // drops a failed state left by the attempt above.
  in.clear();
  in.seekg(0);
  bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return true;
}

std::u32string DecodeUtf8(const std::string& text) {
  std::u32string out;
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char lead = p[i];
    int extra = 0;
    char32_t c = 0;
    if (lead < 0x80) {
      c = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      c = lead & 0x1F;
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      c = lead & 0x0F;
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0) {
      c = lead & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    ++i;
    bool bad = false;
    for (int k = 0; k < extra; ++k, ++i) {
      // Stops without consuming the offending byte, which is then decoded on its own: E2 41 gives
      // U+FFFD and then "A".
      if (i >= n || (p[i] & 0xC0) != 0x80) {
        bad = true;
        break;
      }
      // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC, the euro sign.
      c = (c << 6) | (p[i] & 0x3F);
    }
    if (bad || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    out.push_back(c);
  }
  return out;
}

bool FontRaster::Load(std::vector<unsigned char> bytes) {
  // Cleared before anything can fail: the bytes the old face points into are about to be replaced,
  // so after a failed load it must not be used.
  loaded_ = false;
  glyphs_.clear();
  bytes_ = std::move(bytes);
  auto face = std::make_shared<Face>();
  if (!PlausibleFont(bytes_)) return false;
  const int offset = stbtt_GetFontOffsetForIndex(bytes_.data(), 0);
  if (offset != 0 || !stbtt_InitFont(&face->info, bytes_.data(), offset)) {
    return false;
  }
  const int head = static_cast<int>(stbtt__find_table(bytes_.data(), offset, "head"));
  if (head) face->unitsPerEm = ttUSHORT(bytes_.data() + head + 18);
  // ToFixed divides by this.
  if (face->unitsPerEm <= 0) return false;
  stbtt_GetFontVMetrics(&face->info, &face->ascender, &face->descender, &face->lineGap);
  face_ = std::move(face);
  loaded_ = true;
  return true;
}

FontRaster::Metrics FontRaster::MetricsAt(int pixels) const {
  Metrics m;
  if (!loaded_) return m;
  const Face& f = *face_;
  m.ascent = Ceil64(ToFixed(f.ascender, pixels, f.unitsPerEm));
  m.descent = Ceil64(ToFixed(f.descender, pixels, f.unitsPerEm));
  // Rounded once from the full span, not summed from the rounded parts. With an ascender of 1900,
  // a descender of -500 and 2048 units to the em, 16 pixels give an ascent of 15 and a descent of
  // -3, but 18.75 rounds up to a height of 19.
  m.height = Ceil64(ToFixed(f.ascender - f.descender, pixels, f.unitsPerEm));
  m.lineSkip = Ceil64(ToFixed(f.ascender - f.descender + f.lineGap, pixels, f.unitsPerEm));
  return m;
}

FontRaster::Glyph& FontRaster::GlyphOf(int index, int pixels, bool withBitmap) {
  // Creates an empty entry on first use. Laid-out lines keep pointers to these entries, so they
  // must stay in place while the cache grows, and no line may be used after another Load.
  Glyph& g = glyphs_[{pixels, index}];
  const float scale = static_cast<float>(pixels) / static_cast<float>(face_->unitsPerEm);
  // All zeros marks an entry not measured yet. A glyph that really has no advance and no box is
  // measured again each time, with the same result.
  if (g.advance == 0 && g.rows == 0 && g.width == 0) {
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, index, &advance, &bearing);
    // Hinting leaves advances on whole pixels.
    g.advance = (ToFixed(advance, pixels, face_->unitsPerEm) + 32) & -64;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, index, scale, scale, &x0, &y0, &x1, &y1);
    g.left = x0;
    g.top = -y0;
    g.width = std::max(0, x1 - x0);
    g.rows = std::max(0, y1 - y0);
  }
  if (withBitmap && !g.rendered) {
    // Set even if the box is empty, as for a space, so it is not tried again. An entry first made
    // for measuring gets its bitmap here later.
    g.rendered = true;
    g.bitmap.assign(static_cast<std::size_t>(g.width * g.rows), 0);
    if (!g.bitmap.empty()) {
      stbtt_MakeGlyphBitmap(&face_->info, g.bitmap.data(), g.width, g.rows, g.width, scale, scale,
                            index);
    }
  }
  return g;
}

FontRaster::Line FontRaster::Layout(const std::u32string& text, int pixels, int measureWidth,
                                    bool withBitmaps) {
  Line line;
  const Metrics m = MetricsAt(pixels);
  int x = 0;
  int minX = 0;
  int maxX = 0;
  int minY = 0;
  // Starting from the font's height keeps a line of low glyphs, or of none, as tall as any other.
  int maxY = m.height;
  std::vector<int> indices(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    indices[i] = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(text[i]));
  }
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Glyph& g = GlyphOf(indices[i], pixels, withBitmaps);
    line.glyphs.push_back({&g, x});
    // The desktop's layout of this face moves the pen by the hinted advances alone, without
    // pair kerning, and so do we.
    const int advance = g.advance;
    const int left = Floor64(x) + g.left;
    const int top = m.ascent - g.top;
    minX = std::min(minX, left);
    maxX = std::max(maxX, left + g.width);
    minY = std::min(minY, top);
    maxY = std::max(maxY, top + g.rows);
    x += advance;
    if (measureWidth > 0) {
      const int reach = std::max(maxX, Floor64(x)) - minX;
      // With a limit of 25 and plain glyphs 10 wide, the reach goes 10, 20, 30: two fit,
      // `fittingWidth` is 20, and the third ends the loop. The glyphs and width of such a line
      // stop there, so they do not describe the whole text.
      if (reach <= measureWidth) {
        line.fittingWidth = reach;
        ++line.fitting;
      }
      if (reach >= measureWidth) break;
    }
  }
  maxX = std::max(maxX, Floor64(x));
  // How far the origin must move so that a glyph reaching left of it stays in the image: a `minX`
  // of -2 gives 2.
  line.xStart = minX < 0 ? -minX : 0;
  line.yStart = minY < 0 ? -minY : 0;
  line.height = maxY - minY;
  line.width = maxX - minX;
  return line;
}

int FontRaster::LineWidth(const std::string& utf8, int pixels) {
  if (!loaded_) return 0;
  return Layout(DecodeUtf8(utf8), pixels, 0, false).width;
}

void FontRaster::Draw(const Line& line, int x, int y, AlphaImage* image) {
  for (const Placed& p : line.glyphs) {
    const Glyph& g = *p.glyph;
    const int gx = x + Floor64(p.x) + g.left;
    const int gy = y - g.top;
    for (int row = 0; row < g.rows; ++row) {
      const int ty = gy + row;
      if (ty < 0 || ty >= image->height) continue;
      for (int col = 0; col < g.width; ++col) {
        const int tx = gx + col;
        if (tx < 0 || tx >= image->width) continue;
        std::uint8_t& dst = image->alpha[static_cast<std::size_t>(ty * image->width + tx)];
        // The larger value wins where glyphs overlap; a sum could overflow the byte. The line must
        // have been laid out with bitmaps.
        dst = std::max(dst, g.bitmap[static_cast<std::size_t>(row * g.width + col)]);
      }
    }
  }
}

FontRaster::Wrapped FontRaster::Wrap(const std::string& utf8, int pixels, int wrapPixels,
                                     TextAlignH align) {
  Wrapped out;
  if (!loaded_ || pixels <= 0 || wrapPixels < 0) return out;
  const std::u32string text = DecodeUtf8(utf8);
  const Line whole = Layout(text, pixels, 0, false);
  if (whole.width == 0) return out;
  const Metrics m = MetricsAt(pixels);

  // Split into lines: at every line break, and with a wrap width at the last delimiter that
  // still fits (or inside a word longer than the width).
  std::vector<std::u32string>& lines = out.lines;
  std::size_t at = 0;
  while (at < text.size() || lines.empty()) {
    const std::u32string rest = text.substr(at);
    int maxCount = 0;
    if (wrapPixels > 0) {
      // At least one character per line, or a glyph wider than the wrap width would keep the loop
      // from advancing. Without a wrap width the limit stays 0, which `count` never equals.
      maxCount = std::max(1, Layout(rest, pixels, wrapPixels, false).fitting);
    }
    std::size_t end = at;
    std::size_t lineEnd = std::string::npos;
    std::size_t afterDelimiter = std::string::npos;
    int count = 0;
    while (end < text.size()) {
      const char32_t c = text[end++];
      ++count;
      const bool delimiter = wrapPixels > 0 ? IsDelimiter(c) : c == '\n';
      if (delimiter) {
        afterDelimiter = end;
        if (c == '\n' || c == '\r') {
          lineEnd = end - 1;
          break;
        }
      }
      if (count == maxCount) break;
    }
    if (lineEnd == std::string::npos) lineEnd = end;
    std::size_t next = end;
    // Text remains, so the next line starts after the last delimiter seen. If four characters of
    // "ab cd ef" fit, "ab c" is cut back to "ab " and the next line starts at "cd"; the space
    // stays on the first line. When the text is used up nothing is cut back, as the rest fits.
    if (afterDelimiter != std::string::npos && end < text.size()) {
      next = afterDelimiter;
      if (lineEnd > afterDelimiter) lineEnd = afterDelimiter;
    }
    lines.push_back(text.substr(at, lineEnd - at));
    at = next;
    if (at >= text.size()) break;
  }

  int width = whole.width;
  if (wrapPixels == 0) {
    if (lines.size() > 1) {
      width = 0;
      for (const auto& l : lines) width = std::max(width, Layout(l, pixels, 0, false).width);
      // Text of nothing but line breaks still has a size; a width of 0 would mean there is nothing
      // to draw.
      width = std::max(width, 1);
    }
  } else if (lines.size() <= 1 && align == TextAlignH::kLeft) {
    width = std::min(wrapPixels, width);
  } else {
    width = wrapPixels;
  }
  const int rowHeight = std::max(whole.height, m.lineSkip);
  out.width = width;
  out.height = rowHeight + m.lineSkip * static_cast<int>(lines.size() - 1);
  return out;
}

void FontRaster::MeasureWrapped(const std::string& utf8, int pixels, int wrapPixels,
                                TextAlignH align, int* width, int* height) {
  // The same wrapping that rendering uses, so the measured size is that of the image.
  const Wrapped wrapped = Wrap(utf8, pixels, wrapPixels, align);
  *width = wrapped.width;
  *height = wrapped.height;
}

AlphaImage FontRaster::RenderWrapped(const std::string& utf8, int pixels, int wrapPixels,
                                     TextAlignH align) {
  AlphaImage image;
  const Wrapped wrapped = Wrap(utf8, pixels, wrapPixels, align);
  if (wrapped.width == 0) return image;
  const Metrics m = MetricsAt(pixels);
  const int width = wrapped.width;
  image.width = width;
  image.height = wrapped.height;
  image.alpha.assign(static_cast<std::size_t>(image.width * image.height), 0);
  for (std::size_t i = 0; i < wrapped.lines.size(); ++i) {
    const Line line = Layout(wrapped.lines[i], pixels, 0, true);
    int offset = 0;
    if (align == TextAlignH::kRight) offset = width - line.width;
    if (align == TextAlignH::kCenter) offset = width / 2 - line.width / 2;
    // In an image 200 wide, a line of 80 starts at 120 when right-aligned and at 60 when centred.
    // A line wider than the image starts at the left edge, and Draw cuts off what runs past the
    // right.
    offset = std::max(0, offset);
    Draw(line, line.xStart + offset, line.yStart + static_cast<int>(i) * m.lineSkip + m.ascent,
         &image);
  }
  return image;
}

}  // namespace dd::web
