/*
 * Paints reusable backdrop pieces straight onto the caller's cairo context, in the caller's
 * coordinates. The masonry functions lay a dark base and set seeded, slightly varied stones on it,
 * while ArchPath only leaves a path for the caller to use. No state is kept between calls, so the
 * order of calls decides what covers what.
 */
#include "scenery.h"

#include <cmath>

namespace dd::forge {

using namespace palette;

// The dark base shows through as mortar in the 3-unit gaps between bricks. Odd rows start half a
// brick to the left to stagger the joints, and the clip trims what sticks out. Both brick sizes
// must be above zero, because the loops advance by them.
void Bricks(cairo_t* cr, double x, double y, double w, double h, Rgb stone, unsigned seed,
            double brickW, double brickH) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, Darker(stone, 0.55));
  cairo_paint(cr);
  int row = 0;
  for (double by = y; by < y + h; by += brickH, ++row) {
    double offset = (row % 2) ? -brickW / 2 : 0;
    int col = 0;
    for (double bx = x + offset; bx < x + w; bx += brickW, ++col) {
      // A hash of 0.75 gives 0.04 and lightens the brick; 0.25 gives -0.04 and darkens it by as
      // much.
      double shade = Hash01(seed, row, col) * 0.16 - 0.08;
      RoundRect(cr, bx + 1.5, by + 1.5, brickW - 3, brickH - 3, 3);
      SetColor(cr, shade > 0 ? Lighter(stone, shade) : Darker(stone, -shade));
      cairo_fill(cr);
      // The shifted column draws a second number, so a crack isn't tied to the brick's shade.
      if (Hash01(seed, row, col + 99) < 0.18) {
        cairo_move_to(cr, bx + brickW * 0.3, by + 4);
        cairo_line_to(cr, bx + brickW * 0.45, by + brickH * 0.6);
        SetColor(cr, Darker(stone, 0.5), 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
    }
  }
  cairo_restore(cr);
}

// Works like Bricks but with fixed slabs of 60 by 30, joints 4 wide and no cracks.
void Flagstones(cairo_t* cr, double x, double y, double w, double h, Rgb stone, unsigned seed) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  SetColor(cr, Darker(stone, 0.6));
  cairo_paint(cr);
  const double size = 60;
  int row = 0;
  for (double by = y; by < y + h; by += size * 0.5, ++row) {
    int col = 0;
    for (double bx = x - (row % 2) * size / 2; bx < x + w; bx += size, ++col) {
      double shade = Hash01(seed, row, col) * 0.2 - 0.1;
      RoundRect(cr, bx + 2, by + 2, size - 4, size * 0.5 - 4, 5);
      SetColor(cr, shade > 0 ? Lighter(stone, shade) : Darker(stone, -shade));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// The point (x, y) lies inside the flame, not at the handle: at scale 1 the flame spans y - 26 to
// y + 8 and the handle ends at y + 44. The glow comes first to stay behind both.
void Torch(cairo_t* cr, double x, double y, double scale) {
  RadialGlow(cr, x, y, 110 * scale, kTorch, 0.28);
  cairo_move_to(cr, x - 7 * scale, y + 10 * scale);
  cairo_line_to(cr, x + 7 * scale, y + 10 * scale);
  cairo_line_to(cr, x + 3 * scale, y + 44 * scale);
  cairo_line_to(cr, x - 3 * scale, y + 44 * scale);
  cairo_close_path(cr);
  SetColor(cr, kWood);
  cairo_fill(cr);
  RoundRect(cr, x - 10 * scale, y + 6 * scale, 20 * scale, 8 * scale, 2 * scale);
  SetColor(cr, Hex(0x4a4a52));
  cairo_fill(cr);
  cairo_move_to(cr, x, y - 26 * scale);
  cairo_curve_to(cr, x + 14 * scale, y - 6 * scale, x + 12 * scale, y + 8 * scale, x,
                 y + 8 * scale);
  cairo_curve_to(cr, x - 12 * scale, y + 8 * scale, x - 14 * scale, y - 6 * scale, x,
                 y - 26 * scale);
  SetColor(cr, kTorch);
  cairo_fill(cr);
  cairo_move_to(cr, x, y - 12 * scale);
  cairo_curve_to(cr, x + 7 * scale, y, x + 6 * scale, y + 7 * scale, x, y + 7 * scale);
  cairo_curve_to(cr, x - 6 * scale, y + 7 * scale, x - 7 * scale, y, x, y - 12 * scale);
  SetColor(cr, Hex(0xffe27a));
  cairo_fill(cr);
}

// The top is a half circle of radius w / 2, so h should be at least that. For 80 by 120 the
// straight sides are 80 tall.
void ArchPath(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + w / 2);
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
}

void Vignette(cairo_t* cr, double w, double h, double strength) {
  // Half the diagonal puts full strength exactly at the corners. A 300 by 400 area gives 250, with
  // no darkening within 87.5 of the centre.
  double r = std::hypot(w, h) / 2;
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2, r * 0.35, w / 2, h / 2, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void CutHole(cairo_t* cr, double x, double y, double w, double h, double radius) {
  cairo_save(cr);
  // Clearing erases to transparent whatever is already there, so cut after painting. The restore
  // brings back the normal operator; otherwise later drawing would erase too.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  RoundRect(cr, x, y, w, h, radius);
  cairo_fill(cr);
  cairo_restore(cr);
}

void GoldFrame(cairo_t* cr, double x, double y, double w, double h, double radius, double width) {
  RoundRect(cr, x, y, w, h, radius);
  SetColor(cr, kNight);
  // The extra 4 leaves a dark edge of 2 on each side of the gold. Strokes straddle the path, so a
  // width of 6 reaches 5 outside the rectangle.
  cairo_set_line_width(cr, width + 4);
  cairo_stroke(cr);
  RoundRect(cr, x, y, w, h, radius);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace dd::forge
