// The desktop's icon: the game's die thrown over a dungeon doorway's torchlight, drawn at every
// size from the same 256-unit sketch so the small menu icon and the large one match.

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "icons.h"
#include "painters.h"
#include "pip_layout.h"

namespace dd::forge {

namespace {

using namespace palette;

// Pips on a 3 × 3 grid of a face of the given size, centred on the origin.
void IconPips(cairo_t* cr, int pips, double size, Rgb colour) {
  for (int i = 0; i < 9; ++i) {
    if (!PipAt(pips, i)) continue;
    const double px = size * (-0.27 + 0.27 * (i % 3));
    const double py = size * (-0.27 + 0.27 * (i / 3));
    cairo_arc(cr, px, py, size * (pips == 1 ? 0.14 : 0.1), 0, 2 * M_PI);
    SetColor(cr, colour);
    cairo_fill(cr);
  }
}

// A die seen face on, turned by the angle, with a darker rim below its face for depth.
void IconDie(cairo_t* cr, double cx, double cy, double size, double turn, int pips) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, turn);
  RoundRect(cr, -size / 2, -size / 2 + size * 0.08, size, size, size * 0.2);
  SetColor(cr, Hex(0xb8ad9a));
  cairo_fill(cr);
  RoundRect(cr, -size / 2, -size / 2, size, size, size * 0.2);
  SetColor(cr, Hex(0xf6efe0));
  cairo_fill_preserve(cr);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, size * 0.05);
  cairo_stroke(cr);
  IconPips(cr, pips, size, pips == 1 ? kBlood : kNight);
  cairo_restore(cr);
}

void PaintAppIcon(cairo_t* cr, const Cell& cell) {
  const double s = std::min(cell.width, cell.height);
  cairo_save(cr);
  cairo_scale(cr, s / 256.0, s / 256.0);

  // The tile: dark stone with the gold edge every button of the game wears.
  RoundRect(cr, 8, 8, 240, 240, 46);
  VerticalGradient(cr, 8, 248, kStoneLit, kNight);
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);

  // A doorway lit from inside, the way down.
  cairo_move_to(cr, 78, 226);
  cairo_line_to(cr, 78, 110);
  cairo_arc(cr, 128, 110, 50, M_PI, 2 * M_PI);
  cairo_line_to(cr, 178, 226);
  cairo_close_path(cr);
  SetColor(cr, Hex(0x050304));
  cairo_fill(cr);
  RadialGlow(cr, 128, 150, 96, kTorch, 0.45);

  // Two dice in the air: a six at the back, the one that counts in front.
  IconDie(cr, 92, 104, 78, -0.35, 6);
  IconDie(cr, 150, 158, 104, 0.22, 5);

  cairo_restore(cr);
}

}  // namespace

void AddAppIconPainters(PainterTable& table) {
  table["app_icon"] = PaintAppIcon;
}

}  // namespace dd::forge
