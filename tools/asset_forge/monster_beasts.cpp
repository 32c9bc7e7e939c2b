// Beasts and creeping things: body plans for the monster sheets.

#include "monster_parts.h"

namespace dd::forge::monster {

// The body is one mirrored outline around kX, with heights given as distances above kGround. The
// face is set off to the left: the eyes sit at -32 and 18, so their middle is at -7, close to the
// mouth at -8.
void Slime(cairo_t* cr, const Style& s) {
  Shadow(cr, 80);
  cairo_move_to(cr, kX - 90, kGround - 4);
  cairo_curve_to(cr, kX - 96, kGround - 120, kX - 30, kGround - 150, kX, kGround - 150);
  cairo_curve_to(cr, kX + 30, kGround - 150, kX + 96, kGround - 120, kX + 90, kGround - 4);
  cairo_close_path(cr);
  Out(cr, s.body);
  Ellipse(cr, kX - 40, kGround - 110, 14, 24);
  SetColor(cr, {1, 1, 1}, 0.35);
  cairo_fill(cr);
  AngryEye(cr, kX - 32, kGround - 80, 15, kNight);
  AngryEye(cr, kX + 18, kGround - 80, 15, kNight);
  Mouth(cr, kX - 8, kGround - 48, 50);
  // The crown comes last so that nothing covers it.
  if (s.boss) Crown(cr, kX, kGround - 160, 70);
}

void Bat(cairo_t* cr, const Style& s) {
  Shadow(cr, 50);
  // Multiplying the x offsets by side mirrors one wing into two, with the tips at kX - 104 and kX
  // + 104. The first curve is the upper edge and the other two form the scalloped lower one. The
  // wings precede the body, which hides their roots.
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kX + side * 20, kGround - 130);
    cairo_curve_to(cr, kX + side * 70, kGround - 190, kX + side * 100, kGround - 170,
                   kX + side * 104, kGround - 120);
    cairo_curve_to(cr, kX + side * 86, kGround - 130, kX + side * 80, kGround - 100, kX + side * 60,
                   kGround - 110);
    cairo_curve_to(cr, kX + side * 50, kGround - 90, kX + side * 34, kGround - 96, kX + side * 20,
                   kGround - 100);
    cairo_close_path(cr);
    Out(cr, Darker(s.body, 0.25));
  }
  // The ellipse ends 75 units above kGround, so the bat hovers over its shadow.
  Ellipse(cr, kX, kGround - 115, 36, 40);
  Out(cr, s.body);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kX + side * 10, kGround - 150);
    cairo_line_to(cr, kX + side * 26, kGround - 180);
    cairo_line_to(cr, kX + side * 30, kGround - 140);
    cairo_close_path(cr);
    Out(cr, s.body);
  }
  AngryEye(cr, kX - 14, kGround - 124, 10, s.accent);
  AngryEye(cr, kX + 14, kGround - 124, 10, s.accent);
  Fangs(cr, kX, kGround - 100, 24);
  if (s.boss) Crown(cr, kX, kGround - 190, 50);
}

void Rat(cairo_t* cr, const Style& s) {
  Shadow(cr, 90);
  cairo_move_to(cr, kX + 70, kGround - 30);
  cairo_curve_to(cr, kX + 130, kGround - 30, kX + 130, kGround - 90, kX + 110, kGround - 110);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 12);
  // The path is kept so that the same curve can be stroked twice. The dark stroke of 12 under the
  // pink one of 6 leaves a border of 3 on either side. The body is drawn next and covers the root
  // of the tail.
  cairo_stroke_preserve(cr);
  SetColor(cr, Hex(0xe09a9a));
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  Ellipse(cr, kX + 20, kGround - 50, 70, 46);
  Out(cr, s.body);
  cairo_move_to(cr, kX - 30, kGround - 90);
  cairo_curve_to(cr, kX - 70, kGround - 80, kX - 90, kGround - 60, kX - 96, kGround - 50);
  cairo_curve_to(cr, kX - 70, kGround - 36, kX - 40, kGround - 30, kX - 20, kGround - 40);
  cairo_close_path(cr);
  Out(cr, s.body);
  cairo_arc(cr, kX - 96, kGround - 52, 6, 0, 2 * M_PI);
  Out(cr, Hex(0xe09a9a));
  cairo_arc(cr, kX - 20, kGround - 100, 18, 0, 2 * M_PI);
  Out(cr, Hex(0xe09a9a));
  AngryEye(cr, kX - 52, kGround - 72, 9, s.accent);
  for (double x : {kX - 20, kX + 50}) {
    RoundRect(cr, x, kGround - 16, 24, 14, 6);
    Out(cr, Darker(s.body, 0.3));
  }
  if (s.boss) Crown(cr, kX - 40, kGround - 110, 50);
}

void Mushroom(cairo_t* cr, const Style& s) {
  Shadow(cr, 60);
  // The stem reaches 10 units above the cap's lower edge, so the cap drawn over it hides its top.
  RoundRect(cr, kX - 40, kGround - 110, 80, 106, 24);
  Out(cr, Hex(0xf0e6d0));
  cairo_move_to(cr, kX - 100, kGround - 100);
  cairo_curve_to(cr, kX - 100, kGround - 200, kX + 100, kGround - 200, kX + 100, kGround - 100);
  cairo_close_path(cr);
  Out(cr, s.body);
  // Each row holds an x offset from kX, a y offset from kGround and a radius.
  const double spots[][3] = {{-50, -130, 14}, {0, -160, 18}, {46, -126, 12}, {-16, -118, 9}};
  for (const auto& p : spots) {
    cairo_arc(cr, kX + p[0], kGround + p[1], p[2], 0, 2 * M_PI);
    SetColor(cr, Hex(0xfff6e0));
    cairo_fill(cr);
  }
  AngryEye(cr, kX - 18, kGround - 70, 11, kNight);
  AngryEye(cr, kX + 14, kGround - 70, 11, kNight);
  Mouth(cr, kX - 2, kGround - 42, 34);
  if (s.boss) Crown(cr, kX, kGround - 196, 60);
}

void Snake(cairo_t* cr, const Style& s) {
  Shadow(cr, 90);
  cairo_move_to(cr, kX + 90, kGround - 20);
  cairo_curve_to(cr, kX + 20, kGround + 10, kX - 60, kGround - 20, kX, kGround - 60);
  cairo_curve_to(cr, kX + 60, kGround - 100, kX + 30, kGround - 150, kX - 20, kGround - 150);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 44);
  // Round caps also apply to the dashes below: at width 10 each dash of 12 grows by 5 at both
  // ends, leaving 8 of the 18 unit gap. The setting stays in the context and rounds the tongue as
  // well.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, s.body);
  cairo_set_line_width(cr, 35);
  // The same path serves three strokes, from wide to narrow. Widths 44 and 35 leave a dark border
  // of 4.5 on either side, and the last stroke adds the dashed marking along the back.
  cairo_stroke_preserve(cr);
  SetColor(cr, s.accent);
  cairo_set_line_width(cr, 10);
  static const double kDash[] = {12, 18};
  cairo_set_dash(cr, kDash, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  Ellipse(cr, kX - 40, kGround - 160, 44, 30);
  Out(cr, s.body);
  AngryEye(cr, kX - 50, kGround - 172, 10, Hex(0xd02020));
  cairo_move_to(cr, kX - 84, kGround - 152);
  cairo_line_to(cr, kX - 110, kGround - 150);
  cairo_line_to(cr, kX - 118, kGround - 158);
  // Going back to the fork starts the second prong as a separate line, so the two tips are not
  // joined.
  cairo_move_to(cr, kX - 110, kGround - 150);
  cairo_line_to(cr, kX - 118, kGround - 142);
  SetColor(cr, kBlood);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (s.boss) Crown(cr, kX - 36, kGround - 196, 50);
}

void Spider(cairo_t* cr, const Style& s) {
  Shadow(cr, 100);
  // All eight legs go into one path and are stroked together, first dark and then in colour.
  // Stroking them one by one would lay the dark border of one leg across the colour of another.
  // From i 0 to 3 the knees move outwards from 70 to 100 and down from 150 to 72 above kGround.
  for (int side : {-1, 1})
    for (int i = 0; i < 4; ++i) {
      double bx = kX + side * 20, by = kGround - 80;
      double kx = kX + side * (70 + i * 10), ky = kGround - 150 + i * 26;
      double fx = kX + side * (96 + i * 6), fy = kGround - 6;
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, kx, ky);
      cairo_line_to(cr, fx, fy);
    }
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 14);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, Darker(s.body, 0.1));
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  Ellipse(cr, kX + 30, kGround - 100, 60, 50);
  Out(cr, s.body);
  cairo_move_to(cr, kX + 30, kGround - 130);
  cairo_line_to(cr, kX + 44, kGround - 100);
  cairo_line_to(cr, kX + 30, kGround - 70);
  cairo_line_to(cr, kX + 16, kGround - 100);
  cairo_close_path(cr);
  SetColor(cr, s.accent);
  cairo_fill(cr);
  cairo_arc(cr, kX - 40, kGround - 84, 34, 0, 2 * M_PI);
  Out(cr, Darker(s.body, 0.15));
  for (int i = 0; i < 3; ++i) {
    // The remainder lowers the middle eye by 4, so the three form a shallow arc.
    cairo_arc(cr, kX - 56 + i * 14, kGround - 96 + (i % 2) * 4, 6, 0, 2 * M_PI);
    SetColor(cr, s.accent);
    cairo_fill(cr);
  }
  Fangs(cr, kX - 48, kGround - 60, 26);
  if (s.boss) Crown(cr, kX - 40, kGround - 132, 50);
}

void FloatingEye(cairo_t* cr, const Style& s) {
  Shadow(cr, 50);
  for (int i = 0; i < 5; ++i) {
    // The five stalks fan over the top from -162 to -18 degrees in steps of 36. Adding 0.2 or 0.3
    // radians to the later points bends them all the same way round. Their roots lie no further
    // than 70 from the centre of the body, which is drawn afterwards and hides them.
    double a = -M_PI * 0.9 + i * M_PI * 0.2;
    cairo_move_to(cr, kX + std::cos(a) * 60, kGround - 130 + std::sin(a) * 60);
    cairo_curve_to(cr, kX + std::cos(a) * 90, kGround - 130 + std::sin(a) * 80,
                   kX + std::cos(a + 0.3) * 100, kGround - 130 + std::sin(a + 0.3) * 100,
                   kX + std::cos(a + 0.2) * 110, kGround - 130 + std::sin(a + 0.2) * 110);
  }
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 12);
  cairo_stroke_preserve(cr);
  SetColor(cr, s.body);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  cairo_arc(cr, kX, kGround - 120, 70, 0, 2 * M_PI);
  Out(cr, s.body);
  Ellipse(cr, kX - 10, kGround - 124, 44, 38);
  Out(cr, Hex(0xfff6e0));
  // The iris and pupil sit left of the white's centre, so the eye looks to the left.
  cairo_arc(cr, kX - 22, kGround - 124, 20, 0, 2 * M_PI);
  SetColor(cr, s.accent);
  cairo_fill(cr);
  Ellipse(cr, kX - 24, kGround - 124, 6, 15);
  SetColor(cr, kNight);
  cairo_fill(cr);
  Mouth(cr, kX - 6, kGround - 78, 50);
  if (s.boss) Crown(cr, kX, kGround - 196, 56);
}

void Wolf(cairo_t* cr, const Style& s) {
  Shadow(cr, 100);
  cairo_move_to(cr, kX + 80, kGround - 90);
  cairo_curve_to(cr, kX + 120, kGround - 110, kX + 130, kGround - 150, kX + 120, kGround - 170);
  cairo_curve_to(cr, kX + 110, kGround - 130, kX + 100, kGround - 110, kX + 70, kGround - 100);
  cairo_close_path(cr);
  Out(cr, s.body);
  // The legs are drawn before the body, whose lower edge at 50 above kGround covers their top 10
  // units.
  for (double x : {kX - 50, kX - 20, kX + 40, kX + 66}) {
    RoundRect(cr, x, kGround - 60, 20, 58, 8);
    Out(cr, Darker(s.body, 0.2));
  }
  Ellipse(cr, kX + 10, kGround - 90, 80, 40);
  Out(cr, s.body);
  // The muzzle is a wedge pointing left. The head circle is drawn over its wide end, and the ears
  // follow so that their bases lie on the head.
  cairo_move_to(cr, kX - 40, kGround - 150);
  cairo_line_to(cr, kX - 110, kGround - 116);
  cairo_line_to(cr, kX - 100, kGround - 96);
  cairo_line_to(cr, kX - 30, kGround - 90);
  cairo_close_path(cr);
  Out(cr, s.body);
  cairo_arc(cr, kX - 40, kGround - 124, 36, 0, 2 * M_PI);
  Out(cr, s.body);
  for (double x : {kX - 56, kX - 24}) {
    cairo_move_to(cr, x, kGround - 150);
    cairo_line_to(cr, x + 8, kGround - 190);
    cairo_line_to(cr, x + 20, kGround - 152);
    cairo_close_path(cr);
    Out(cr, s.body);
  }
  AngryEye(cr, kX - 58, kGround - 134, 9, s.accent);
  cairo_arc(cr, kX - 110, kGround - 112, 6, 0, 2 * M_PI);
  SetColor(cr, kNight);
  cairo_fill(cr);
  Fangs(cr, kX - 86, kGround - 100, 24);
  if (s.boss) Crown(cr, kX - 40, kGround - 190, 48);
}

}  // namespace dd::forge::monster
