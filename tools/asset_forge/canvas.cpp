/*
 * Turns colours, shapes and captions into cairo calls for the painters. The shape functions only
 * add to the current path and VerticalGradient only sets the source, leaving the fill or stroke to
 * the caller; RadialGlow and FitText paint at once. Noise comes from a pure hash, so a picture is
 * the same on each run.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>

namespace dd::forge {

// Takes 0xRRGGBB: 0xe8b33a becomes 232/255, 179/255 and 58/255, about 0.91, 0.70 and 0.23.
Rgb Hex(unsigned rgb) {
  return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0};
}

// t = 0 gives a and t = 1 gives b; t is not clamped, so values outside that range overshoot.
Rgb Mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) {
  return Mix(c, {1, 1, 1}, t);
}
Rgb Darker(Rgb c, double t) {
  return Mix(c, {0, 0, 0}, t);
}

void SetColor(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Keeps the corners from overlapping: a 40 x 20 box asked for radius 15 gets 10.
  r = std::max(0.0, std::min(r, std::min(w, h) / 2));
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
  cairo_close_path(cr);
}

void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero radius would make the scale below impossible to invert, which puts the cairo context
  // into an error state.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // Path points are fixed as they are added, so undoing the scale keeps the ellipse but lets a
  // later stroke have an even width.
  cairo_restore(cr);
}

void VerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  // The context holds its own reference to the pattern, so ours can go.
  cairo_pattern_destroy(p);
}

void RadialGlow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
  if (r <= 0) return;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int n, double turn) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * n; ++i) {
    // Starts at the top, as y grows downwards, and steps half a point at a time: for n = 5, ten
    // corners 36 degrees apart.
    double a = turn - M_PI / 2 + i * M_PI / n;
    double r = (i % 2 == 0) ? outer : inner;
    double x = cx + r * std::cos(a);
    double y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void FitText(cairo_t* cr, const std::string& text, double x, double y, double w, double h,
             const TextStyle& style) {
  if (text.empty()) return;
  cairo_save(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  double size = style.size;
  cairo_text_extents_t ext;
  cairo_font_extents_t font;
  double room = w - 2 * style.outline;
  for (;;) {
    cairo_set_font_size(cr, size);
    cairo_text_extents(cr, text.c_str(), &ext);
    cairo_font_extents(cr, &font);
    // Shrinks by 6% a step until both width and height fit. It gives up at size 6 or at minSize,
    // so the text may still be too large on leaving the loop.
    if ((ext.x_advance <= room && font.ascent * 0.95 <= h) || size <= 6) break;
    if (size <= style.minSize) break;
    size = std::max(size * 0.94, style.minSize);
  }
  // Only the width is narrowed, and only when minSize is set: an advance of 120 in a room of 90
  // gives 0.75.
  const double squeeze = ext.x_advance > room && style.minSize > 0 ? room / ext.x_advance : 1;
  const double width = ext.width * squeeze, bearing = ext.x_bearing * squeeze;
  double tx = x + style.outline;
  // Taking off the bearing centres the visible ink and not the advance box.
  if (style.align == Align::kCenter) tx = x + (w - width) / 2 - bearing;
  if (style.align == Align::kRight) tx = x + w - style.outline - ext.x_advance * squeeze;
  // Centre on the capital height so words sit in the middle of buttons.
  double capital = font.ascent * 0.72;
  // This is the baseline: with h = 40 and capitals 14 high it lies 27 below the top, leaving 13
  // above and below the letters.
  double ty = y + (h + capital) / 2;
  // The outline is stroked after the narrowing is undone, so it keeps its width all round.
  auto textPath = [&](double px, double py) {
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_scale(cr, squeeze, 1);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
  };
  if (style.shadow > 0) {
    textPath(tx + style.shadow, ty + style.shadow);
    SetColor(cr, palette::kNight, 0.75);
    cairo_fill(cr);
  }
  textPath(tx, ty);
  if (style.outline > 0) {
    SetColor(cr, style.outlineColor);
    // A stroke lies half inside its path, and the fill covers that half, so twice the width leaves
    // the wanted outline outside.
    cairo_set_line_width(cr, style.outline * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  SetColor(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

double Hash01(unsigned a, unsigned b, unsigned c) {
  unsigned h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  // Keeps 24 bits and divides by 2^24, so the result is at least 0 and below 1.
  return (h & 0xFFFFFF) / double(0x1000000);
}

}  // namespace dd::forge
