// Battle effects. Sequences are cells of one sheet played in order, so each cell is one moment
// of the motion: t runs from 0 (first cell) to 1 (last cell).

#include <cmath>

#include "canvas.h"
#include "effect_frame.h"
#include "icons.h"
#include "painters.h"

namespace dd::forge {

namespace {

using namespace palette;

using Frame = EffectFrame;

// Paints one cell of a battle effect at a time. PaintEffect turns the cell's words into a Frame
// and passes it to the painter of that name, and a few painters are routed through OnBlack, which
// puts an opaque ground under them. Painters keep nothing between cells: movement comes from t,
// flicker from the cell index, and scattered details from hashes with chosen seeds. Most shapes
// are a wide coloured pass with a narrower, paler one on top.
void Glow(cairo_t* cr, double x, double y, double r, Rgb c, double a) {
  RadialGlow(cr, x, y, r, c, a);
}

// Stroking uses up the path, so callers lay it again for a second pass. Round caps lengthen each
// open end by half the width, and the cap setting stays on the context.
void Stroke(cairo_t* cr, Rgb c, double alpha, double width) {
  SetColor(cr, c, alpha);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void SwordSpark(cairo_t* cr, const Frame& f) {
  // The streak grows from 0.35 of the cell's width at t = 0 to 0.95 at t = 1.
  const double len = f.w * (0.35 + 0.6 * f.t);
  // Full strength up to t = 0.5, then down to 0.2 in the last cell.
  const double fade = 1 - std::max(0.0, f.t - 0.5) * 1.6;
  cairo_move_to(cr, f.w / 2 - len / 2, f.h / 2);
  cairo_line_to(cr, f.w / 2 + len / 2, f.h / 2);
  Stroke(cr, Hex(0xffb02a), 0.6 * fade, f.h * 0.5);
  cairo_move_to(cr, f.w / 2 - len / 2, f.h / 2);
  cairo_line_to(cr, f.w / 2 + len / 2, f.h / 2);
  Stroke(cr, Hex(0xfff6d0), fade, f.h * 0.18);
  StarPath(cr, f.w / 2 + len / 2 - 10, f.h / 2, f.h * 0.45, f.h * 0.12, 4, f.t);
  SetColor(cr, {1, 1, 1}, fade);
  cairo_fill(cr);
}

// A crescent cut sweeping across the cell.
void Crescent(cairo_t* cr, const Frame& f, double cx, double cy, double r, double from,
              double sweep, Rgb edge) {
  // The arc starts at 35% of its sweep and is complete from t = 0.65. Past 0.6 it thins to half
  // and fades, ending at 1 - 0.4 * 2.2 = 0.12.
  const double end = from + sweep * std::min(1.0, 0.35 + f.t);
  const double fade = f.t > 0.6 ? 1 - (f.t - 0.6) * 2.2 : 1;
  const double thick = r * 0.22 * (f.t > 0.6 ? 0.5 : 1);
  cairo_arc(cr, cx, cy, r, from, end);
  Stroke(cr, edge, 0.55 * fade, thick * 1.8);
  cairo_arc(cr, cx, cy, r, from, end);
  Stroke(cr, {1, 1, 1}, fade, thick * 0.6);
}

void SlashWide(cairo_t* cr, const Frame& f) {
  cairo_save(cr);
  cairo_translate(cr, f.w / 2, f.h * 0.95);
  // Halving y flattens the circle into a wide ellipse about a point near the cell's bottom. The
  // stroke is made under the same scale, so its thickness is flattened too.
  cairo_scale(cr, 1, 0.5);
  Frame g = f;
  Crescent(cr, g, 0, 0, f.w * 0.42, M_PI * 1.05, M_PI * 0.9, Hex(0x8ad8ff));
  cairo_restore(cr);
}

void SlashSteep(cairo_t* cr, const Frame& f) {
  const double p = std::min(1.0, 0.3 + f.t);
  const double fade = f.t > 0.6 ? 1 - (f.t - 0.6) * 2.2 : 1;
  double x0 = f.w * 0.9, y0 = f.h * 0.06, x1 = f.w * 0.1, y1 = f.h * 0.94;
  cairo_move_to(cr, x0, y0);
  // Only the end point travels with p, from 30% of the way to the full length at t = 0.7; the
  // control points stay put. The second pass must repeat the same numbers to lie on the first.
  cairo_curve_to(cr, f.w * 0.6, f.h * 0.5, f.w * 0.4, f.h * 0.6, x0 + (x1 - x0) * p,
                 y0 + (y1 - y0) * p);
  Stroke(cr, Hex(0xc08aff), 0.55 * fade, 16);
  cairo_move_to(cr, x0, y0);
  cairo_curve_to(cr, f.w * 0.6, f.h * 0.5, f.w * 0.4, f.h * 0.6, x0 + (x1 - x0) * p,
                 y0 + (y1 - y0) * p);
  Stroke(cr, {1, 1, 1}, fade, 5);
}

void Claw(cairo_t* cr, const Frame& f) {
  const double fade = f.t > 0.7 ? 1 - (f.t - 0.7) * 3 : 1;
  for (int i = 0; i < 3; ++i) {
    // Each claw trails the one before by 0.15. At t = 0 they stand at 0.3, 0.15 and 0; the third
    // is skipped, because round caps would turn a line without length into a dot.
    double p = std::min(1.0, (f.t * 1.6 + 0.3) - i * 0.15);
    if (p <= 0) continue;
    double x0 = f.w * (0.25 + i * 0.22), y0 = f.h * 0.1;
    double x1 = x0 - f.w * 0.3, y1 = f.h * 0.9;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + (x1 - x0) * p, y0 + (y1 - y0) * p);
    Stroke(cr, Hex(0xff2a1a), 0.6 * fade, 9);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + (x1 - x0) * p, y0 + (y1 - y0) * p);
    Stroke(cr, Hex(0xfff0e0), fade, 3);
  }
}

// Puts a tight bright glow in a wide dim one and scatters five smaller ones around them. The seed
// fixes the scatter, so callers mix in the cell index to make the fire flicker.
void Flames(cairo_t* cr, double x, double y, double r, int seed, double fade) {
  Glow(cr, x, y, r * 1.6, Hex(0xff6a1a), 0.6 * fade);
  Glow(cr, x, y, r, Hex(0xffd04a), 0.9 * fade);
  for (int i = 0; i < 5; ++i) {
    double a = Hash01(seed, i) * 2 * M_PI;
    double d = r * (0.4 + Hash01(seed, i, 1) * 0.6);
    Glow(cr, x + std::cos(a) * d, y + std::sin(a) * d, r * 0.5, Hex(0xff9a2a), 0.7 * fade);
  }
}

void DragonFire(cairo_t* cr, const Frame& f) {
  // From the right edge (the dragon's mouth) sweeping left over the hero.
  const double reach = f.w * std::min(1.0, 0.3 + f.t * 0.9);
  const double fade = f.t > 0.75 ? 1 - (f.t - 0.75) * 3 : 1;
  for (int i = 0; i < 14; ++i) {
    // Dividing by 13 puts the first of the 14 puffs at the mouth and the last at full reach.
    double p = i / 13.0;
    double x = f.w - reach * p;
    double spread = f.h * (0.08 + 0.3 * p);
    // The index shifts the wave by one radian per cell, so the stream writhes while it grows.
    double y = f.h / 2 + std::sin(i * 1.7 + f.index) * spread * 0.5;
    Flames(cr, x, y, 14 + spread * 0.8, i * 7 + f.index, fade * (1 - p * 0.3));
  }
}

void Meteor(cairo_t* cr, const Frame& f) {
  // Falling down and to the right: the trail streams up and to the left.
  const double cx = f.w * 0.62, cy = f.h * 0.62;
  // The trail shrinks as it recedes: its last glow lies 45 units up and left with radius 9.5. The
  // head keeps its place in the cell, and only the index changes the picture.
  for (int i = 1; i <= 5; ++i)
    Glow(cr, cx - i * 9, cy - i * 9, 22 - i * 2.5, Hex(0xff7a1a), 0.45 + 0.05 * (f.index % 2));
  Flames(cr, cx, cy, 16, 40 + f.index, 1);
  // A white-hot head: the rock burns as it falls.
  Glow(cr, cx + 2, cy + 2, 13, Hex(0xfff2b0), 1);
  Glow(cr, cx + 2, cy + 2, 7, {1, 1, 1}, 1);
}

void Aura(cairo_t* cr, const Frame& f) {
  // Rising flames around the monk, shifting every cell.
  for (int i = 0; i < 9; ++i) {
    double x = f.w * (0.12 + i * 0.095);
    // Wrapping keeps the phase below 1: a hash of 0.8 at t = 0.5 gives 0.3. Adding a whole 1
    // changes nothing, so the last cell matches the first.
    double phase = std::fmod(Hash01(600, i) + f.t, 1.0);
    double top = f.h * (0.15 + 0.35 * phase);
    cairo_move_to(cr, x - 14, f.h);
    cairo_curve_to(cr, x - 18, f.h * 0.6, x + 10, top + 40, x, top);
    cairo_curve_to(cr, x + 14, top + 40, x + 18, f.h * 0.6, x + 14, f.h);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xff8a2a), 0.35);
    cairo_fill(cr);
  }
  Glow(cr, f.w / 2, f.h * 0.75, f.w * 0.45, Hex(0xffd04a), 0.4);
}

void Dizzy(cairo_t* cr, const Frame& f) {
  for (int i = 0; i < 3; ++i) {
    // Three stars stand a third of a turn apart and travel 270 degrees over the sequence, on an
    // ellipse that is flatter than it is wide in a square cell.
    double a = f.t * M_PI * 1.5 + i * 2 * M_PI / 3;
    double x = f.w / 2 + std::cos(a) * f.w * 0.36, y = f.h / 2 + std::sin(a) * f.h * 0.22;
    StarPath(cr, x, y, 9, 4, 5, a);
    FillOutlined(cr, Hex(0xffe04a), 2);
  }
}

// Sized by the shorter side so it stays round in any cell. It ignores t, so every cell of a
// sequence would look alike.
void Burst(cairo_t* cr, const Frame& f, Rgb c) {
  const double s = std::min(f.w, f.h);
  Glow(cr, f.w / 2, f.h / 2, s * 0.5, c, 0.7);
  StarPath(cr, f.w / 2, f.h / 2, s * 0.48, s * 0.16, 12, 0.1);
  SetColor(cr, c, 0.6);
  cairo_fill(cr);
  StarPath(cr, f.w / 2, f.h / 2, s * 0.3, s * 0.12, 8, 0.5);
  SetColor(cr, Hex(0xfff6e0), 0.9);
  cairo_fill(cr);
}

void Impact(cairo_t* cr, const Frame& f) {
  const double s = std::min(f.w, f.h);
  cairo_arc(cr, f.w / 2, f.h / 2, s * 0.38, 0, 2 * M_PI);
  Stroke(cr, Hex(0xffd04a), 0.8, s * 0.08);
  for (int i = 0; i < 10; ++i) {
    double a = i * M_PI / 5;
    // Each move_to and line_to pair adds a spoke to one path, so a single stroke after the loop
    // draws all ten.
    cairo_move_to(cr, f.w / 2 + std::cos(a) * s * 0.2, f.h / 2 + std::sin(a) * s * 0.2);
    cairo_line_to(cr, f.w / 2 + std::cos(a) * s * 0.48, f.h / 2 + std::sin(a) * s * 0.48);
  }
  Stroke(cr, {1, 1, 1}, 0.9, s * 0.03);
}

void Flash(cairo_t* cr, const Frame& f) {
  const double s = std::min(f.w, f.h);
  Glow(cr, f.w / 2, f.h / 2, s * 0.5, Hex(0xfff6c0), 1.0);
  Glow(cr, f.w / 2, f.h / 2, s * 0.22, {1, 1, 1}, 1.0);
}

// The treasure glows' bright part stays within kGlowReach of the centre, inside the chest the
// treasure lies in, so the words and labels around the chest keep a dark ground.
constexpr double kGlowReach = 110;

void Rays(cairo_t* cr, const Frame& f) {
  const double cx = f.w / 2, cy = f.h / 2;
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    const bool longRay = i % 2 == 0;
    const double reach = longRay ? kGlowReach : kGlowReach * 0.8;
    cairo_move_to(cr, cx, cy);
    // With the centre as current point, the arc closes into a wedge 0.2 radians wide. Wedges start
    // 22.5 degrees apart, so gaps remain between them.
    cairo_arc(cr, cx, cy, reach, a - 0.1, a + 0.1);
    cairo_close_path(cr);
    // Each ray needs its own gradient, because the transparent last stop must fall on that ray's
    // tip, at 110 or 88.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, reach);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.7, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.55, 1, 0.82, 0.4, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.7, 0.25, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the source, so this one has to be released or each
    // ray would leak a pattern.
    cairo_pattern_destroy(p);
  }
  RadialGlow(cr, cx, cy, kGlowReach * 0.75, Hex(0xffe08a), 0.5);
}

void Ring(cairo_t* cr, const Frame& f) {
  const double cx = f.w / 2, cy = f.h / 2;
  // The gradient starts at radius 30, so the middle stays clear, and it is brightest at 30 + 0.6 *
  // 80 = 78. Both end stops are transparent, so painting the whole area leaves only the ring.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 30, cx, cy, kGlowReach);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.9, 0.5, 0);
  cairo_pattern_add_color_stop_rgba(p, 0.6, 1, 0.85, 0.4, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.7, 0.2, 0);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
  for (int i = 0; i < 12; ++i) {
    // Distances run from 50 to 98; with a star radius of 8 the sparkles stay within kGlowReach.
    const double a = Hash01(700, i) * 2 * M_PI, d = 50 + Hash01(701, i) * (kGlowReach - 62);
    StarPath(cr, cx + std::cos(a) * d, cy + std::sin(a) * d, 8, 2.5, 4);
    SetColor(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
  }
}

// The slashes, the monk's aura and the treasure glows are drawn with light blends that add the
// picture's colour whatever its alpha, so they are laid on opaque black: black adds nothing, and
// each soft edge adds only as much light as it covers instead of its full colour.
void OnBlack(cairo_t* cr, const Frame& f, void (*paint)(cairo_t*, const Frame&)) {
  // The group catches the painter's output on a transparent layer and also keeps its changes to
  // the context from leaking out.
  cairo_push_group(cr);
  paint(cr, f);
  cairo_pattern_t* light = cairo_pop_group(cr);
  // This fills the whole clip area, so anything painted there before is lost and the clip must
  // match the cell.
  SetColor(cr, {0, 0, 0});
  cairo_paint(cr);
  cairo_set_source(cr, light);
  cairo_paint(cr);
  cairo_pattern_destroy(light);
}

void PaintEffect(cairo_t* cr, const Cell& cell) {
  const std::string& name = cell.Arg(0);
  Frame f;
  f.w = cell.width;
  f.h = cell.height;
  f.index = cell.IntArg(1, 0);
  // At least 1, even if the manifest says 0. The index counts from 0 and is not clamped, so it
  // must stay below the count to keep t within 1.
  f.count = std::max(1, cell.IntArg(2, 1));
  // Cell 3 of 7 gives 3 / 6 = 0.5. A single cell takes t = 0, which avoids dividing by zero.
  f.t = f.count > 1 ? double(f.index) / (f.count - 1) : 0;
  if (name == "sword_spark") return SwordSpark(cr, f);
  if (name == "slash_wide") return OnBlack(cr, f, SlashWide);
  if (name == "slash_steep") return SlashSteep(cr, f);
  if (name == "claw") return OnBlack(cr, f, Claw);
  if (name == "dragon_fire") return DragonFire(cr, f);
  if (name == "explosion") return Explosion(cr, f);
  if (name == "fireball") return Fireball(cr, f);
  if (name == "thunderball") return Thunderball(cr, f);
  if (name == "iceball") return Iceball(cr, f);
  if (name == "meteor") return Meteor(cr, f);
  if (name == "aura") return OnBlack(cr, f, Aura);
  if (name == "dizzy") return Dizzy(cr, f);
  if (name == "burst") return Burst(cr, f, Hex(0xff9a2a));
  if (name == "burst_core") return Burst(cr, f, Hex(0xffd04a));
  if (name == "impact") return Impact(cr, f);
  if (name == "flash") return Flash(cr, f);
  if (name == "glow_rays") return OnBlack(cr, f, Rays);
  if (name == "glow_ring") return OnBlack(cr, f, Ring);
  // Reached only when no name matched, since each branch above returns.
  PaintPlaceholder(cr, cell);
}

}  // namespace

// The key is the cell's kind in the manifest; the effect itself is chosen by the first argument.
void AddEffectPainters(PainterTable& table) {
  table["effect"] = PaintEffect;
}

}  // namespace dd::forge
