#include <cmath>

#include "canvas.h"
#include "painters.h"

namespace dd::forge {

namespace {

// Plain white: the game cuts it to any size and tints it (boards, shades, flashes).
void PaintBlank(cairo_t* cr, const Cell&) {
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
}

// One digit-atlas glyph, filling its cell the way a bitmap font would.
void PaintGlyph(cairo_t* cr, const Cell& cell) {
  const std::string& style = cell.Arg(0);
  TextStyle t;
  t.size = cell.height * 1.05;
  t.outline = std::max(1.0, cell.height / 14.0);
  if (style == "red") {
    t.fill = Hex(0xff5a3c);
    t.outlineColor = Hex(0x3a0804);
  } else if (style == "white") {
    t.fill = Hex(0xfaf3e6);
    t.outlineColor = Hex(0x2a1c12);
  } else {
    t.fill = palette::kGold;
    t.outlineColor = Hex(0x2a1606);
  }
  FitText(cr, cell.Arg(1), 0, 0, cell.width, cell.height, t);
}

}  // namespace

void AddUiPainters(PainterTable& table) {
  table["blank"] = PaintBlank;
  table["glyph"] = PaintGlyph;
}

}  // namespace dd::forge
