// The browser's install icon for launchers that cut their own shape out of it (a circle, a
// squircle): the whole square is painted, and the desktop icon's art sits inside the middle
// circle that every such shape keeps.

#include <algorithm>

#include "canvas.h"
#include "painters.h"

namespace dd::forge {

namespace {

using namespace palette;

// The share of the side that every launcher's mask keeps whole, as a circle in the middle.
constexpr double kSafeCircle = 0.8;

void PaintMaskableIcon(cairo_t* cr, const Cell& cell) {
  const double s = std::min(cell.width, cell.height);
  cairo_rectangle(cr, 0, 0, s, s);
  VerticalGradient(cr, 0, s, kStoneLit, kNight);
  cairo_fill(cr);
  // The desktop icon's tile is a rounded square: scaled so its corners meet the safe circle.
  const double scale = kSafeCircle * 0.72;
  cairo_save(cr);
  cairo_translate(cr, s * (1 - scale) / 2, s * (1 - scale) / 2);
  cairo_scale(cr, scale, scale);
  Cell inner = cell;
  inner.width = static_cast<int>(s);
  inner.height = static_cast<int>(s);
  if (Painter icon = FindPainter("app_icon")) icon(cr, inner);
  cairo_restore(cr);
}

}  // namespace

void AddWebIconPainters(PainterTable& table) {
  table["app_icon_maskable"] = PaintMaskableIcon;
}

}  // namespace dd::forge
