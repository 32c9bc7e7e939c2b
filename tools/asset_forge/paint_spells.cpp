// The mage's balls and the burst they make. The balls are drawn over a dark wall at the size of
// their cells, and the burst at one to three times its own, so both are built to read from
// across the screen: a white-hot core, a solid body in the element's colours and a trail.

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "effect_frame.h"

namespace dd::forge {

namespace {

// A head of radius r at (hx, hy) drawn out into a point at (tailX, tailY): the shape of
// anything that flies fast.
void CometPath(cairo_t* cr, double tailX, double tailY, double hx, double hy, double r) {
  const double mid = tailX + (hx - tailX) * 0.45;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, tailX, tailY);
  cairo_curve_to(cr, mid, hy - r * 0.45, hx - r * 1.3, hy - r, hx, hy - r);
  cairo_arc(cr, hx, hy, r, -M_PI / 2, M_PI / 2);
  cairo_curve_to(cr, hx - r * 1.3, hy + r, mid, hy + r * 0.45, tailX, tailY);
  cairo_close_path(cr);
}

// Fills the current path in the colour, clear at the tail and solid from `solidFrom` on.
void FillTrail(cairo_t* cr, double tailX, double hx, Rgb c, double solidFrom = 0.4) {
  cairo_pattern_t* p = cairo_pattern_create_linear(tailX, 0, hx, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
  cairo_pattern_add_color_stop_rgba(p, solidFrom, c.r, c.g, c.b, 0.92);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Comet(cairo_t* cr, double tailX, double tailY, double hx, double hy, double r, Rgb c,
           double solidFrom = 0.4) {
  CometPath(cr, tailX, tailY, hx, hy, r);
  FillTrail(cr, tailX, hx, c, solidFrom);
}

void Disc(cairo_t* cr, double x, double y, double r, Rgb inner, Rgb outer, double alpha = 1) {
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.25, y - r * 0.25, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, alpha);
  cairo_set_source(cr, p);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void Stroke(cairo_t* cr, Rgb c, double alpha, double width) {
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The head's place: as far forward as its glow allows without touching the cell's edge.
struct Head {
  double x, y, r;
};

Head HeadOf(const EffectFrame& f) {
  const double r = f.h * 0.27;
  return {f.w - 4 - r * 1.35, f.h / 2, r};
}

// A zig-zag from (x0, y0) to (x1, y1) in `steps` kinks, each pushed aside by up to `jitter`.
void BoltPath(cairo_t* cr, double x0, double y0, double x1, double y1, int steps, double jitter,
              unsigned seed) {
  cairo_move_to(cr, x0, y0);
  const double dx = x1 - x0, dy = y1 - y0, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  for (int i = 1; i < steps; ++i) {
    const double p = double(i) / steps;
    const double push = (Hash01(seed, i) * 2 - 1) * jitter;
    cairo_line_to(cr, x0 + dx * p + nx * push, y0 + dy * p + ny * push);
  }
  cairo_line_to(cr, x1, y1);
}

}  // namespace

void Fireball(cairo_t* cr, const EffectFrame& f) {
  const Head head = HeadOf(f);
  const double sway = std::sin(f.index * 1.9) * f.h * 0.07;
  RadialGlow(cr, head.x, head.y, head.r * 1.35, Hex(0xff7a1a), 0.55);
  // Tongues of flame licking back from the head, different in every cell.
  for (int i = 0; i < 3; ++i) {
    const double side = (i - 1) * head.r * 0.75;
    const double reach = f.w * (0.3 + 0.25 * Hash01(900 + f.index, i));
    Comet(cr, head.x - reach - head.r, head.y + side * 1.3 + sway * (i == 1 ? 1 : -0.5),
          head.x - head.r * 0.4, head.y + side * 0.6, head.r * 0.45, Hex(0xf0501a), 0.5);
  }
  Comet(cr, 3, head.y + sway, head.x, head.y, head.r * 1.12, Hex(0xd8361a), 0.3);
  Comet(cr, f.w * 0.2, head.y + sway * 0.6, head.x + 1, head.y, head.r * 0.9, Hex(0xff8a1e), 0.35);
  Comet(cr, f.w * 0.42, head.y + sway * 0.3, head.x + 2, head.y, head.r * 0.66, Hex(0xffd24a), 0.3);
  Disc(cr, head.x + 3, head.y, head.r * 0.5, {1, 1, 1}, Hex(0xfff0a0));
  // Embers thrown off behind.
  for (int i = 0; i < 4; ++i) {
    const double x = f.w * (0.08 + 0.35 * Hash01(910 + f.index, i));
    const double y = head.y + (Hash01(920 + f.index, i) * 2 - 1) * f.h * 0.3;
    cairo_arc(cr, x, y, 1.4 + Hash01(930, i), 0, 2 * M_PI);
    SetColor(cr, Hex(0xffc04a), 0.9);
    cairo_fill(cr);
  }
}

void Thunderball(cairo_t* cr, const EffectFrame& f) {
  const Head head = HeadOf(f);
  const Rgb violet = Hex(0x7a5aff), pale = Hex(0xfff6a0);
  RadialGlow(cr, head.x, head.y, head.r * 1.35, violet, 0.6);
  Comet(cr, 3, head.y, head.x, head.y, head.r * 0.95, Hex(0x5a3ad8), 0.3);
  // Crackling streaks trail the orb, and short arcs jump from it.
  for (int i = 0; i < 3; ++i) {
    const double y = head.y + (i - 1) * head.r * 0.7;
    BoltPath(cr, head.x - head.r * 0.5, y, 3 + i * 6, y + (i - 1) * f.h * 0.12, 5, f.h * 0.12,
             940 + f.index * 7 + i);
    cairo_path_t* path = cairo_copy_path(cr);
    Stroke(cr, violet, 0.85, 5);
    cairo_append_path(cr, path);
    Stroke(cr, pale, 1, 1.8);
    cairo_path_destroy(path);
  }
  for (int i = 0; i < 3; ++i) {
    const double a = -1.1 + i * 1.1 + (Hash01(950 + f.index, i) - 0.5) * 0.6;
    const double reach = head.r * 1.3;
    BoltPath(cr, head.x + std::cos(a) * head.r * 0.6, head.y + std::sin(a) * head.r * 0.6,
             head.x + std::cos(a) * reach, head.y + std::sin(a) * reach, 3, 3, 960 + f.index + i);
    Stroke(cr, pale, 1, 2);
  }
  Disc(cr, head.x, head.y, head.r, Hex(0xfff6c8), Hex(0x9a7aff));
  Disc(cr, head.x + 2, head.y, head.r * 0.55, {1, 1, 1}, pale);
  // A bolt sign across the orb, turning as it flies.
  cairo_save(cr);
  cairo_translate(cr, head.x, head.y);
  cairo_rotate(cr, (f.index % 2 ? -0.2 : 0.2));
  const double s = head.r * 0.8;
  cairo_move_to(cr, s * 0.15, -s);
  cairo_line_to(cr, -s * 0.45, s * 0.1);
  cairo_line_to(cr, 0, s * 0.1);
  cairo_line_to(cr, -s * 0.15, s);
  cairo_line_to(cr, s * 0.45, -s * 0.1);
  cairo_line_to(cr, 0, -s * 0.1);
  cairo_close_path(cr);
  SetColor(cr, Hex(0xffe04a));
  cairo_fill_preserve(cr);
  Stroke(cr, Hex(0x4a2aa8), 1, 1.2);
  cairo_restore(cr);
}

void Iceball(cairo_t* cr, const EffectFrame& f) {
  const Head head = HeadOf(f);
  const Rgb frost = Hex(0x9ad8ff), deep = Hex(0x2a6ac8);
  RadialGlow(cr, head.x, head.y, head.r * 1.35, Hex(0x6ac8ff), 0.55);
  Comet(cr, 3, head.y, head.x - head.r * 0.5, head.y, head.r, Hex(0x5aa8ff), 0.3);
  Comet(cr, f.w * 0.22, head.y, head.x - head.r * 0.5, head.y, head.r * 0.6, frost, 0.35);
  // Snow glittering in its wake.
  for (int i = 0; i < 5; ++i) {
    const double x = f.w * (0.06 + 0.4 * Hash01(970 + f.index, i));
    const double y = head.y + (Hash01(980 + f.index, i) * 2 - 1) * f.h * 0.3;
    StarPath(cr, x, y, 3.2, 1, 6, Hash01(990, i));
    SetColor(cr, {1, 1, 1}, 0.95);
    cairo_fill(cr);
  }
  // A faceted shard, point first.
  const double r = head.r * 1.2, tip = head.x + r * 1.05, back = head.x - r * 1.5;
  cairo_move_to(cr, tip, head.y);
  cairo_line_to(cr, head.x + r * 0.1, head.y - r * 0.85);
  cairo_line_to(cr, back, head.y - r * 0.45);
  cairo_line_to(cr, back - r * 0.35, head.y);
  cairo_line_to(cr, back, head.y + r * 0.45);
  cairo_line_to(cr, head.x + r * 0.1, head.y + r * 0.85);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, head.y - r, 0, head.y + r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.92, 0.98, 1);
  cairo_pattern_add_color_stop_rgb(p, 0.5, frost.r, frost.g, frost.b);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.35, 0.62, 0.95);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  Stroke(cr, deep, 1, 1.6);
  // Facets: a ridge along the shard and a glint near its point.
  cairo_move_to(cr, tip, head.y);
  cairo_line_to(cr, head.x + r * 0.1, head.y - r * 0.2);
  cairo_line_to(cr, back - r * 0.35, head.y);
  Stroke(cr, deep, 0.6, 1);
  cairo_move_to(cr, head.x + r * 0.1, head.y - r * 0.85);
  cairo_line_to(cr, head.x + r * 0.1, head.y - r * 0.2);
  Stroke(cr, {1, 1, 1}, 0.8, 1);
  StarPath(cr, head.x + r * 0.45, head.y - r * 0.3, 5 + (f.index % 2) * 1.5, 1.2, 4, 0.2);
  SetColor(cr, {1, 1, 1});
  cairo_fill(cr);
}

// A burst of fire and light: a white flash with spikes, a solid fireball that swells and cools,
// a shock ring and sparks flying out, and a puff of pale smoke at the end. Everything stays
// inside a circle clear of the cell's border, so no edge shows however far it is scaled up.
void Explosion(cairo_t* cr, const EffectFrame& f) {
  const double s = std::min(f.w, f.h), cx = f.w / 2, cy = f.h / 2;
  const double reach = s * 0.47;
  const Rgb hot = Hex(0xfff2a8), flame = Hex(0xff8a2a), ember = Hex(0xe8401a);
  if (f.t > 0.5) {
    for (int i = 0; i < 6; ++i) {
      const double a = i * M_PI / 3 + 0.4;
      const double d = s * (0.16 + 0.12 * f.t);
      RadialGlow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, s * 0.18, Hex(0xd8c8b8),
                 0.45 * (f.t - 0.3));
    }
  }
  RadialGlow(cr, cx, cy, reach, ember, 0.75 * (1 - 0.6 * f.t));
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4 + Hash01(1000, i) * 0.5;
    const double d = s * (0.14 + 0.16 * f.t);
    RadialGlow(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, s * (0.14 + 0.03 * f.t),
               Mix(flame, ember, f.t), 0.95 * (1 - 0.5 * f.t));
  }
  if (f.t < 0.45) {
    StarPath(cr, cx, cy, reach * (0.92 + 0.08 * f.t), s * 0.16, 12, 0.12 + f.t);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5, hot.r, hot.g, hot.b, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, flame.r, flame.g, flame.b, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
  // The fireball's body: solid and bright, cooling from white to orange.
  const double body = s * (0.22 + 0.12 * f.t);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, body);
  const Rgb heart = Mix({1, 1, 1}, hot, f.t);
  cairo_pattern_add_color_stop_rgba(p, 0, heart.r, heart.g, heart.b, 1 - 0.55 * f.t);
  cairo_pattern_add_color_stop_rgba(p, 0.55, hot.r, hot.g, hot.b, 1 - 0.55 * f.t);
  cairo_pattern_add_color_stop_rgba(p, 1, flame.r, flame.g, flame.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, body, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  if (f.t > 0) {
    cairo_arc(cr, cx, cy, s * (0.2 + 0.24 * f.t), 0, 2 * M_PI);
    Stroke(cr, hot, 0.9 * (1 - f.t) + 0.05, s * 0.05 * (1.1 - f.t));
  }
  for (int i = 0; i < 12; ++i) {
    const double a = Hash01(1010, i) * 2 * M_PI;
    const double d = std::min(reach - 5, s * (0.18 + 0.3 * f.t) * (0.75 + 0.25 * Hash01(1011, i)));
    StarPath(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 4.5, 1.4, 4, a);
    SetColor(cr, Hex(0xfff6d0), 1 - 0.8 * f.t);
    cairo_fill(cr);
  }
}

}  // namespace dd::forge
