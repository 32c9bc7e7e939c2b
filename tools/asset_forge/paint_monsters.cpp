// Forty monsters: four per dungeon level (the fourth is the level's boss), built from a
// handful of body plans in the level's colours. They face left, towards the hero, and stand
// in the left part of their cell, where the battle shows them.

#include <cmath>

#include "canvas.h"
#include "figures.h"
#include "icons.h"
#include "painters.h"

namespace dd::forge {

namespace {

using namespace palette;

constexpr double kX = 108;       // the monster's middle
constexpr double kGround = 246;  // where its feet are

struct Style {
  Rgb body, accent;
  bool boss;
};

void Out(cairo_t* cr, Rgb fill) {
  FillOutlined(cr, fill, 4.5);
}

void AngryEye(cairo_t* cr, double x, double y, double r, Rgb iris) {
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

void Fangs(cairo_t* cr, double x, double y, double w) {
  for (double fx : {x - w / 2, x + w / 2 - w * 0.25}) {
    cairo_move_to(cr, fx, y);
    cairo_line_to(cr, fx + w * 0.125, y + w * 0.3);
    cairo_line_to(cr, fx + w * 0.25, y);
    cairo_close_path(cr);
    FillOutlined(cr, {1, 1, 1}, 2);
  }
}

void Mouth(cairo_t* cr, double x, double y, double w) {
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 4, y + w * 0.35, x + w / 4, y + w * 0.35, x + w / 2, y);
  cairo_close_path(cr);
  Out(cr, Hex(0x3a0a0a));
  Fangs(cr, x, y + 1, w * 0.7);
}

void Shadow(cairo_t* cr, double w) {
  Ellipse(cr, kX, kGround, w, 10);
  SetColor(cr, kNight, 0.45);
  cairo_fill(cr);
}

void Crown(cairo_t* cr, double x, double y, double size) {
  DrawIcon(cr, "crown", x, y, size);
}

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
  if (s.boss) Crown(cr, kX, kGround - 160, 70);
}

void Bat(cairo_t* cr, const Style& s) {
  Shadow(cr, 50);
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
  RoundRect(cr, kX - 40, kGround - 110, 80, 106, 24);
  Out(cr, Hex(0xf0e6d0));
  cairo_move_to(cr, kX - 100, kGround - 100);
  cairo_curve_to(cr, kX - 100, kGround - 200, kX + 100, kGround - 200, kX + 100, kGround - 100);
  cairo_close_path(cr);
  Out(cr, s.body);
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
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, s.body);
  cairo_set_line_width(cr, 35);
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
  cairo_move_to(cr, kX - 110, kGround - 150);
  cairo_line_to(cr, kX - 118, kGround - 142);
  SetColor(cr, kBlood);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  if (s.boss) Crown(cr, kX - 36, kGround - 196, 50);
}

void Goblin(cairo_t* cr, const Style& s) {
  Shadow(cr, 60);
  for (double x : {kX - 30, kX + 6}) {
    RoundRect(cr, x, kGround - 60, 24, 56, 8);
    Out(cr, Darker(s.body, 0.2));
  }
  RoundRect(cr, kX - 46, kGround - 124, 92, 76, 20);
  Out(cr, Hex(0x6a4a2a));
  cairo_arc(cr, kX, kGround - 160, 44, 0, 2 * M_PI);
  Out(cr, s.body);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kX + side * 36, kGround - 176);
    cairo_line_to(cr, kX + side * 86, kGround - 196);
    cairo_line_to(cr, kX + side * 40, kGround - 146);
    cairo_close_path(cr);
    Out(cr, s.body);
  }
  AngryEye(cr, kX - 18, kGround - 166, 11, Hex(0xd0a020));
  AngryEye(cr, kX + 14, kGround - 166, 11, Hex(0xd0a020));
  Mouth(cr, kX - 2, kGround - 138, 34);
  // A club held out towards the hero.
  cairo_save(cr);
  cairo_translate(cr, kX - 60, kGround - 100);
  cairo_rotate(cr, -0.6);
  RoundRect(cr, -8, -70, 16, 80, 7);
  Out(cr, kWood);
  Ellipse(cr, 0, -70, 16, 22);
  Out(cr, Hex(0x7a5a3a));
  cairo_restore(cr);
  cairo_arc(cr, kX - 52, kGround - 96, 11, 0, 2 * M_PI);
  Out(cr, s.body);
  if (s.boss) Crown(cr, kX, kGround - 214, 56);
}

void Spider(cairo_t* cr, const Style& s) {
  Shadow(cr, 100);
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
    cairo_arc(cr, kX - 56 + i * 14, kGround - 96 + (i % 2) * 4, 6, 0, 2 * M_PI);
    SetColor(cr, s.accent);
    cairo_fill(cr);
  }
  Fangs(cr, kX - 48, kGround - 60, 26);
  if (s.boss) Crown(cr, kX - 40, kGround - 132, 50);
}

void Skeleton(cairo_t* cr, const Style& s) {
  Shadow(cr, 55);
  Rgb bone = s.body;
  for (double x : {kX - 22, kX + 10}) {
    RoundRect(cr, x, kGround - 80, 12, 76, 5);
    Out(cr, bone);
  }
  RoundRect(cr, kX - 36, kGround - 94, 72, 16, 6);
  Out(cr, bone);
  RoundRect(cr, kX - 6, kGround - 160, 12, 70, 5);
  Out(cr, bone);
  for (int i = 0; i < 4; ++i) {
    RoundRect(cr, kX - 32 + i * 2, kGround - 156 + i * 15, 64 - i * 4, 9, 4);
    Out(cr, bone);
  }
  if (s.boss) {
    cairo_move_to(cr, kX - 50, kGround - 170);
    cairo_line_to(cr, kX + 50, kGround - 170);
    cairo_line_to(cr, kX + 70, kGround - 10);
    cairo_line_to(cr, kX - 70, kGround - 10);
    cairo_close_path(cr);
    Out(cr, s.accent);
  }
  DrawIcon(cr, "skull", kX, kGround - 200, 80, &bone);
  cairo_arc(cr, kX - 22, kGround - 205, 5, 0, 2 * M_PI);
  cairo_arc(cr, kX + 6, kGround - 205, 5, 0, 2 * M_PI);
  SetColor(cr, s.boss ? Hex(0x9a6aff) : Hex(0xff4a2a));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, kX - 58, kGround - 120);
  cairo_rotate(cr, -0.5);
  DrawIcon(cr, s.boss ? "staff" : "sword", 0, 0, 110);
  cairo_restore(cr);
  if (s.boss) Crown(cr, kX, kGround - 246, 50);
}

void Ghost(cairo_t* cr, const Style& s) {
  RadialGlow(cr, kX, kGround - 120, 120, s.body, 0.35);
  cairo_move_to(cr, kX - 70, kGround - 30);
  cairo_curve_to(cr, kX - 80, kGround - 180, kX - 40, kGround - 210, kX, kGround - 210);
  cairo_curve_to(cr, kX + 40, kGround - 210, kX + 80, kGround - 180, kX + 70, kGround - 30);
  for (int i = 0; i < 4; ++i) {
    double x0 = kX + 70 - i * 35;
    cairo_curve_to(cr, x0 - 10, kGround - 10, x0 - 25, kGround - 10, x0 - 35, kGround - 30);
  }
  cairo_close_path(cr);
  SetColor(cr, s.body, 0.85);
  cairo_fill_preserve(cr);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  Ellipse(cr, kX - 26, kGround - 140, 13, 18);
  Ellipse(cr, kX + 14, kGround - 140, 13, 18);
  Ellipse(cr, kX - 6, kGround - 96, 16, 20);
  SetColor(cr, kNight);
  cairo_fill(cr);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kX + side * 60, kGround - 120);
    cairo_curve_to(cr, kX + side * 100, kGround - 110, kX + side * 110, kGround - 140,
                   kX + side * 116, kGround - 150);
    SetColor(cr, s.body, 0.8);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
  }
  if (s.boss) Crown(cr, kX, kGround - 222, 56);
}

void Ogre(cairo_t* cr, const Style& s) {
  Shadow(cr, 90);
  for (double x : {kX - 50, kX + 12}) {
    RoundRect(cr, x, kGround - 70, 38, 66, 12);
    Out(cr, Darker(s.body, 0.2));
  }
  Ellipse(cr, kX, kGround - 120, 80, 66);
  Out(cr, s.body);
  cairo_rectangle(cr, kX - 72, kGround - 92, 144, 26);
  Out(cr, Hex(0x6a4a2a));
  cairo_arc(cr, kX - 10, kGround - 190, 40, 0, 2 * M_PI);
  Out(cr, s.body);
  AngryEye(cr, kX - 30, kGround - 200, 10, kNight);
  AngryEye(cr, kX + 2, kGround - 200, 10, kNight);
  cairo_move_to(cr, kX - 36, kGround - 168);
  cairo_line_to(cr, kX + 16, kGround - 168);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (double x : {kX - 32, kX + 8}) {
    cairo_move_to(cr, x, kGround - 168);
    cairo_line_to(cr, x + 5, kGround - 184);
    cairo_line_to(cr, x + 10, kGround - 168);
    cairo_close_path(cr);
    FillOutlined(cr, kParchment, 2);
  }
  cairo_arc(cr, kX - 84, kGround - 110, 22, 0, 2 * M_PI);
  Out(cr, s.body);
  cairo_save(cr);
  cairo_translate(cr, kX - 84, kGround - 110);
  cairo_rotate(cr, -0.3);
  RoundRect(cr, -10, -110, 20, 100, 8);
  Out(cr, kWood);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, -10, -100 + i * 22);
    cairo_line_to(cr, -22, -104 + i * 22);
    cairo_move_to(cr, 10, -100 + i * 22);
    cairo_line_to(cr, 22, -104 + i * 22);
  }
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_restore(cr);
  if (s.boss) Crown(cr, kX - 10, kGround - 236, 50);
}

void FloatingEye(cairo_t* cr, const Style& s) {
  Shadow(cr, 50);
  for (int i = 0; i < 5; ++i) {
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
  for (double x : {kX - 50, kX - 20, kX + 40, kX + 66}) {
    RoundRect(cr, x, kGround - 60, 20, 58, 8);
    Out(cr, Darker(s.body, 0.2));
  }
  Ellipse(cr, kX + 10, kGround - 90, 80, 40);
  Out(cr, s.body);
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

void Imp(cairo_t* cr, const Style& s) {
  Shadow(cr, 60);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kX + side * 20, kGround - 140);
    cairo_line_to(cr, kX + side * 100, kGround - 200);
    cairo_line_to(cr, kX + side * 90, kGround - 150);
    cairo_line_to(cr, kX + side * 104, kGround - 120);
    cairo_line_to(cr, kX + side * 30, kGround - 110);
    cairo_close_path(cr);
    Out(cr, Darker(s.body, 0.35));
  }
  cairo_move_to(cr, kX + 30, kGround - 50);
  cairo_curve_to(cr, kX + 100, kGround - 40, kX + 90, kGround - 110, kX + 116, kGround - 110);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  for (double x : {kX - 28, kX + 6}) {
    RoundRect(cr, x, kGround - 60, 22, 56, 8);
    Out(cr, Darker(s.body, 0.15));
  }
  Ellipse(cr, kX, kGround - 96, 44, 46);
  Out(cr, s.body);
  cairo_arc(cr, kX, kGround - 166, 40, 0, 2 * M_PI);
  Out(cr, s.body);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, kX + side * 22, kGround - 196);
    cairo_curve_to(cr, kX + side * 30, kGround - 230, kX + side * 50, kGround - 236, kX + side * 56,
                   kGround - 240);
    cairo_curve_to(cr, kX + side * 46, kGround - 220, kX + side * 42, kGround - 200, kX + side * 36,
                   kGround - 186);
    cairo_close_path(cr);
    Out(cr, Hex(0x2a1a1a));
  }
  AngryEye(cr, kX - 18, kGround - 170, 10, Hex(0xffd02a));
  AngryEye(cr, kX + 14, kGround - 170, 10, Hex(0xffd02a));
  Mouth(cr, kX - 2, kGround - 146, 30);
  cairo_save(cr);
  cairo_translate(cr, kX - 60, kGround - 100);
  RoundRect(cr, -4, -80, 8, 110, 3);
  Out(cr, kWood);
  cairo_move_to(cr, -18, -84);
  cairo_line_to(cr, -12, -110);
  cairo_line_to(cr, 0, -84);
  cairo_line_to(cr, 12, -110);
  cairo_line_to(cr, 18, -84);
  cairo_close_path(cr);
  Out(cr, Hex(0xa7adb3));
  cairo_restore(cr);
  if (s.boss) Crown(cr, kX, kGround - 214, 44);
}

void Golem(cairo_t* cr, const Style& s) {
  Shadow(cr, 100);
  for (double x : {kX - 60, kX + 14}) {
    RoundRect(cr, x, kGround - 70, 46, 68, 8);
    Out(cr, Darker(s.body, 0.2));
  }
  RoundRect(cr, kX - 80, kGround - 180, 160, 116, 18);
  Out(cr, s.body);
  for (int i = 0; i < 5; ++i) {
    double x = kX - 70 + Hash01(300, i) * 130, y = kGround - 170 + Hash01(301, i) * 90;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 14, y + 10);
    cairo_line_to(cr, x + 8, y + 24);
    SetColor(cr, Darker(s.body, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  RadialGlow(cr, kX, kGround - 126, 30, s.accent, 0.9);
  DrawIcon(cr, "gem", kX, kGround - 126, 30, &s.accent);
  RoundRect(cr, kX - 40, kGround - 236, 80, 60, 10);
  Out(cr, s.body);
  for (double x : {kX - 20, kX + 8}) {
    cairo_rectangle(cr, x - 8, kGround - 214, 16, 10);
    SetColor(cr, s.accent);
    cairo_fill(cr);
  }
  for (int side : {-1, 1}) {
    RoundRect(cr, kX + side * 96 - 22, kGround - 176, 44, 110, 14);
    Out(cr, Darker(s.body, 0.1));
  }
  if (s.boss) Crown(cr, kX, kGround - 246, 44);
}

void Knight(cairo_t* cr, const Style& s) {
  Shadow(cr, 70);
  if (s.boss) {
    cairo_move_to(cr, kX - 30, kGround - 170);
    cairo_curve_to(cr, kX + 60, kGround - 150, kX + 90, kGround - 60, kX + 96, kGround - 10);
    cairo_line_to(cr, kX + 10, kGround - 10);
    cairo_close_path(cr);
    Out(cr, s.accent);
  }
  for (double x : {kX - 34, kX + 8}) {
    RoundRect(cr, x, kGround - 76, 28, 72, 8);
    Out(cr, Darker(s.body, 0.25));
  }
  RoundRect(cr, kX - 50, kGround - 170, 100, 100, 16);
  Out(cr, s.body);
  RoundRect(cr, kX - 40, kGround - 236, 80, 74, 24);
  Out(cr, s.body);
  cairo_rectangle(cr, kX - 34, kGround - 206, 52, 10);
  SetColor(cr, kNight);
  cairo_fill(cr);
  cairo_rectangle(cr, kX - 30, kGround - 204, 44, 5);
  SetColor(cr, Hex(0xff3a1a));
  cairo_fill(cr);
  cairo_move_to(cr, kX, kGround - 236);
  cairo_curve_to(cr, kX + 30, kGround - 260, kX + 60, kGround - 250, kX + 70, kGround - 220);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 14);
  cairo_stroke_preserve(cr);
  SetColor(cr, s.accent);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, kX + 56, kGround - 110);
  cairo_scale(cr, 0.9, 1.1);
  DrawIcon(cr, "shield", 0, 0, 80, &s.accent);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, kX - 66, kGround - 120);
  cairo_rotate(cr, -0.7);
  DrawIcon(cr, "sword", 0, -20, 130);
  cairo_restore(cr);
}

void Dragon(cairo_t* cr, const Style& s) {
  Shadow(cr, 110);
  // Wings first, then the coiled body, the neck and the horned head breathing towards the hero.
  for (int i = 0; i < 2; ++i) {
    double off = i * 26;
    cairo_move_to(cr, kX + 30 - off, kGround - 120);
    cairo_line_to(cr, kX + 70 - off, kGround - 240);
    cairo_line_to(cr, kX + 140 - off, kGround - 200);
    cairo_line_to(cr, kX + 130 - off, kGround - 150);
    cairo_line_to(cr, kX + 100 - off, kGround - 140);
    cairo_close_path(cr);
    Out(cr, i ? Darker(s.body, 0.35) : Darker(s.body, 0.2));
  }
  cairo_move_to(cr, kX + 60, kGround - 30);
  cairo_curve_to(cr, kX + 150, kGround - 10, kX + 150, kGround - 80, kX + 130, kGround - 100);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 26);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  SetColor(cr, s.body);
  cairo_set_line_width(cr, 18);
  cairo_stroke(cr);
  Ellipse(cr, kX + 30, kGround - 70, 80, 60);
  Out(cr, s.body);
  Ellipse(cr, kX + 10, kGround - 56, 46, 36);
  Out(cr, s.accent);
  for (double x : {kX - 30, kX + 60}) {
    RoundRect(cr, x, kGround - 40, 32, 38, 10);
    Out(cr, Darker(s.body, 0.2));
  }
  cairo_move_to(cr, kX - 10, kGround - 110);
  cairo_curve_to(cr, kX - 30, kGround - 160, kX - 40, kGround - 170, kX - 50, kGround - 180);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 40);
  cairo_stroke_preserve(cr);
  SetColor(cr, s.body);
  cairo_set_line_width(cr, 31);
  cairo_stroke(cr);
  cairo_move_to(cr, kX - 30, kGround - 216);
  cairo_line_to(cr, kX - 106, kGround - 190);
  cairo_line_to(cr, kX - 100, kGround - 166);
  cairo_line_to(cr, kX - 40, kGround - 160);
  cairo_close_path(cr);
  Out(cr, s.body);
  cairo_arc(cr, kX - 44, kGround - 190, 30, 0, 2 * M_PI);
  Out(cr, s.body);
  for (double x : {kX - 50, kX - 26}) {
    cairo_move_to(cr, x, kGround - 214);
    cairo_curve_to(cr, x + 10, kGround - 240, x + 26, kGround - 250, x + 34, kGround - 252);
    cairo_curve_to(cr, x + 24, kGround - 236, x + 18, kGround - 224, x + 14, kGround - 212);
    cairo_close_path(cr);
    Out(cr, kParchment);
  }
  AngryEye(cr, kX - 56, kGround - 198, 9, Hex(0xffd02a));
  Fangs(cr, kX - 86, kGround - 168, 26);
  RadialGlow(cr, kX - 106, kGround - 176, 24, Hex(0xffa02a), 0.9);
  if (s.boss) {
    for (int i = 0; i < 5; ++i) {
      cairo_move_to(cr, kX - 10 + i * 16, kGround - 126 + i * 4);
      cairo_line_to(cr, kX - 2 + i * 16, kGround - 144 + i * 4);
      cairo_line_to(cr, kX + 6 + i * 16, kGround - 124 + i * 4);
    }
    SetColor(cr, s.accent);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

using BodyPlan = void (*)(cairo_t*, const Style&);

struct Spec {
  BodyPlan plan;
  unsigned body, accent;
};

// Per level: three monsters and the boss. The boss is drawn larger and crowned.
const Spec kLevels[10][4] = {
    {{Slime, 0x5ab84a, 0},
     {Bat, 0x6a4a8a, 0xffd02a},
     {Rat, 0x8a6a4a, 0xd02020},
     {Slime, 0xe8b33a, 0}},
    {{Mushroom, 0xc0302a, 0},
     {Goblin, 0x6aa03a, 0},
     {Snake, 0x4a8a3a, 0xc8d040},
     {Goblin, 0x4a7a2a, 0}},
    {{Spider, 0x3a3440, 0xd02020},
     {Bat, 0x8a2a2a, 0xffe04a},
     {Rat, 0x5a5a62, 0xffd02a},
     {Spider, 0x5a2a6a, 0xffa02a}},
    {{Skeleton, 0xe8e0cc, 0},
     {Ghost, 0xb0d8e8, 0},
     {FloatingEye, 0x7a4a9a, 0xd02020},
     {Skeleton, 0xd8d0c0, 0x4a2a6a}},
    {{Slime, 0x3a7ad0, 0},
     {Spider, 0x3a6a3a, 0x9aff4a},
     {Snake, 0x6a2a8a, 0xffd02a},
     {Ogre, 0x6a8a4a, 0}},
    {{Snake, 0x2a6a9a, 0x9ae0ff},
     {Ghost, 0x7ae0a0, 0},
     {Mushroom, 0x5a4aa0, 0},
     {Knight, 0x4a5a6a, 0x2c5a9e}},
    {{Skeleton, 0xa8a090, 0},
     {Wolf, 0x4a4a52, 0xffd02a},
     {Ghost, 0xd0a0e8, 0},
     {Skeleton, 0xe0d8c8, 0x6a1a3a}},
    {{Golem, 0x6a6a72, 0x4ad0ff},
     {Imp, 0xd06a2a, 0},
     {FloatingEye, 0x3a6a4a, 0xffa02a},
     {Golem, 0x5a3a2a, 0xff6a1a}},
    {{Knight, 0x6a2a2a, 0xb3262a}, {Imp, 0x9a1a2a, 0}, {Ogre, 0x8a3a2a, 0}, {Imp, 0x5a0a1a, 0}},
    {{Wolf, 0x8a2a10, 0xffd02a},
     {Knight, 0x2a2a32, 0x7a1418},
     {Snake, 0xc0401a, 0xffd02a},
     {Dragon, 0xc0281e, 0xe8b33a}},
};

void PaintMonster(cairo_t* cr, const Cell& cell) {
  cairo_scale(cr, cell.width / 256.0, cell.height / 256.0);
  DrawMonsterFigure(cr, cell.IntArg(0, 1), cell.IntArg(1, 1));
}

}  // namespace

void DrawMonsterFigure(cairo_t* cr, int level, int kind) {
  level = std::max(1, std::min(10, level));
  kind = std::max(1, std::min(4, kind));
  const Spec& spec = kLevels[level - 1][kind - 1];
  Style style{Hex(spec.body), spec.accent ? Hex(spec.accent) : Lighter(Hex(spec.body), 0.4),
              kind == 4};
  cairo_save(cr);
  if (style.boss) {
    // Bosses loom: a dark aura and a larger body standing on the same ground.
    RadialGlow(cr, kX, kGround - 110, 140, level == 10 ? Hex(0xff4a1a) : Hex(0x9a1a3a), 0.45);
    if (spec.plan != Dragon) {
      cairo_translate(cr, kX, kGround);
      cairo_scale(cr, 1.08, 1.08);
      cairo_translate(cr, -kX, -kGround);
    }
  }
  spec.plan(cr, style);
  cairo_restore(cr);
}

void AddMonsterPainters(PainterTable& table) {
  table["monster"] = PaintMonster;
}

}  // namespace dd::forge
