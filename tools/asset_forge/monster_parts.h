/*
 * Gives the body plans one coordinate frame and one set of drawing helpers, so the figures match
 * in stance and line. Shadow is meant to come first and Crown last, since whatever is painted
 * later covers what is there. The helpers add their shapes to the caller's cairo context and draw
 * at once, in whatever transform is set.
 */
#pragma once

// What the monster body plans share: where a monster stands in its cell, its colours, and the
// eyes, fangs and crowns they are drawn with. Monsters face left, towards the hero.

#include <cairo.h>

#include <cmath>

#include "canvas.h"
#include "icons.h"

namespace dd::forge::monster {

using namespace palette;

inline constexpr double kX = 108;       // the monster's middle
inline constexpr double kGround = 246;  // where its feet are

// Read by every body plan; boss switches on extra parts and does not change the figure's size.
struct Style {
  Rgb body, accent;
  bool boss;
};

// Draws the path already built on the context, so the shape must be traced just before the call.
inline void Out(cairo_t* cr, Rgb fill) {
  FillOutlined(cr, fill, 4.5);
}

// All parts scale with r. For r = 10 the iris moves 3 left and 1 down, which turns the gaze
// towards the hero.
inline void AngryEye(cairo_t* cr, double x, double y, double r, Rgb iris) {
  Ellipse(cr, x, y, r, r * 0.9);
  Out(cr, Hex(0xfff6d0));
  Ellipse(cr, x - r * 0.3, y + r * 0.1, r * 0.45, r * 0.55);
  SetColor(cr, iris);
  cairo_fill(cr);
  cairo_move_to(cr, x - r * 1.2, y - r * 1.1);
  cairo_line_to(cr, x + r * 1.1, y - r * 0.4);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, r * 0.45);
  cairo_stroke(cr);
}

inline void Fangs(cairo_t* cr, double x, double y, double w) {
  // Each fang is a quarter of w wide and their outer edges are w apart: for w = 26, two fangs of
  // 6.5.
  for (double fx : {x - w / 2, x + w / 2 - w * 0.25}) {
    cairo_move_to(cr, fx, y);
    cairo_line_to(cr, fx + w * 0.125, y + w * 0.3);
    cairo_line_to(cr, fx + w * 0.25, y);
    cairo_close_path(cr);
    FillOutlined(cr, {1, 1, 1}, 2);
  }
}

inline void Mouth(cairo_t* cr, double x, double y, double w) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 4, y + w * 0.35, x + w / 4, y + w * 0.35, x + w / 2, y);
  cairo_close_path(cr);
  Out(cr, Hex(0x3a0a0a));
  // At 0.7 of the mouth's width the fangs stay clear of its corners.
  Fangs(cr, x, y + 1, w * 0.7);
}

inline void Shadow(cairo_t* cr, double w) {
  Ellipse(cr, kX, kGround, w, 10);
  SetColor(cr, kNight, 0.45);
  cairo_fill(cr);
}

inline void Crown(cairo_t* cr, double x, double y, double size) {
  DrawIcon(cr, "crown", x, y, size);
}

// The body plans.
void Slime(cairo_t* cr, const Style& s);
void Bat(cairo_t* cr, const Style& s);
void Rat(cairo_t* cr, const Style& s);
void Mushroom(cairo_t* cr, const Style& s);
void Snake(cairo_t* cr, const Style& s);
void Goblin(cairo_t* cr, const Style& s);
void Spider(cairo_t* cr, const Style& s);
void Skeleton(cairo_t* cr, const Style& s);
void Ghost(cairo_t* cr, const Style& s);
void Ogre(cairo_t* cr, const Style& s);
void FloatingEye(cairo_t* cr, const Style& s);
void Wolf(cairo_t* cr, const Style& s);
void Imp(cairo_t* cr, const Style& s);
void Golem(cairo_t* cr, const Style& s);
void Knight(cairo_t* cr, const Style& s);
void Dragon(cairo_t* cr, const Style& s);

}  // namespace dd::forge::monster
