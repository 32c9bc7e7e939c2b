// Objects: goods, loot and equipment.

#include <cmath>

#include "icon_table.h"
#include "icons.h"

namespace dd::forge {

namespace {

using namespace palette;

// Shapes are layered from back to front, since cairo paints later ones over earlier ones. Only the
// liquid follows the tint; the glass and the stopper keep their own colours.
void Potion(cairo_t* cr, const Rgb* tint) {
  Rgb liquid = TintOr(tint, kBlood);
  cairo_rectangle(cr, -9, -30, 18, 20);
  FillOutlined(cr, Hex(0xb9c9d0), kLine);
  cairo_arc(cr, 0, 12, 30, 0, 2 * M_PI);
  FillOutlined(cr, Hex(0xc6d6dc), kLine);
  // The liquid is a plain rectangle cut round by a clip circle of radius 27, three units inside
  // the glass outline of 30. It starts at y 4, so the bottle looks part full. The restore below
  // lifts the clip; without it the stopper and the shine would be cut off too.
  cairo_save(cr);
  cairo_arc(cr, 0, 12, 27, 0, 2 * M_PI);
  cairo_clip(cr);
  cairo_rectangle(cr, -40, 4, 80, 50);
  SetColor(cr, liquid);
  cairo_fill(cr);
  Ellipse(cr, 0, 4, 27, 5);
  SetColor(cr, Lighter(liquid, 0.3));
  cairo_fill(cr);
  cairo_restore(cr);
  RoundRect(cr, -12, -42, 24, 13, 3);
  FillOutlined(cr, kWood, kLine);
  Shine(cr, -12, -2, 5, 9);
}

void Bomb(cairo_t* cr, const Rgb*) {
  // The fuse comes first so that the collar and ball cover its lower end.
  cairo_move_to(cr, 8, -30);
  cairo_curve_to(cr, 14, -44, 26, -40, 30, -46);
  SetColor(cr, Hex(0xc9a36a));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_arc(cr, -2, 10, 32, 0, 2 * M_PI);
  FillOutlined(cr, Hex(0x2b2b33), kLine);
  RoundRect(cr, -6, -30, 20, 12, 2);
  FillOutlined(cr, Hex(0x55555f), kLine);
  StarPath(cr, 31, -46, 11, 4, 6);
  FillOutlined(cr, kGold, 2);
  Shine(cr, -14, -4, 6, 10);
}

void Key(cairo_t* cr, const Rgb*) {
  // The key is drawn upright and turned as a whole by 45 degrees anticlockwise, so the coordinates
  // below are those before the turn. The ring's centre at (0, -28) lands near (-20, -20).
  cairo_save(cr);
  cairo_rotate(cr, -M_PI / 4);
  cairo_arc(cr, 0, -28, 16, 0, 2 * M_PI);
  // Running the inner circle backwards makes the two windings cancel, which leaves a hole under
  // cairo's default winding rule. Two circles in the same direction would fill solid.
  cairo_arc_negative(cr, 0, -28, 7, 2 * M_PI, 0);
  FillOutlined(cr, kGold, kLine);
  cairo_rectangle(cr, -5, -12, 10, 56);
  FillOutlined(cr, kGold, kLine);
  cairo_rectangle(cr, 5, 26, 12, 7);
  cairo_rectangle(cr, 5, 38, 9, 6);
  FillOutlined(cr, kGold, kLine);
  cairo_restore(cr);
}

void Scroll(cairo_t* cr, const Rgb*) {
  cairo_rectangle(cr, -30, -34, 60, 66);
  FillOutlined(cr, kParchment, kLine);
  // Four lines of writing at y -20, -7, 6 and 19. The comparison counts as 1 for the last line
  // alone, which therefore stops at x 6 instead of 20.
  for (int i = 0; i < 4; ++i) {
    cairo_move_to(cr, -20, -20 + i * 13);
    cairo_line_to(cr, 20 - (i == 3) * 14, -20 + i * 13);
  }
  SetColor(cr, Hex(0x8a7350));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundRect(cr, -38, -44, 76, 14, 7);
  FillOutlined(cr, Hex(0xcdb88f), kLine);
  RoundRect(cr, -38, 28, 76, 14, 7);
  FillOutlined(cr, Hex(0xcdb88f), kLine);
}

void Map(cairo_t* cr, const Rgb*) {
  // The top and bottom edges zigzag in step, so the sheet is 68 units tall at each fold: -30 to 38
  // at x -42, then -38 to 30 at x -14.
  cairo_move_to(cr, -42, -30);
  cairo_line_to(cr, -14, -38);
  cairo_line_to(cr, 14, -30);
  cairo_line_to(cr, 42, -38);
  cairo_line_to(cr, 42, 30);
  cairo_line_to(cr, 14, 38);
  cairo_line_to(cr, -14, 30);
  cairo_line_to(cr, -42, 38);
  cairo_close_path(cr);
  FillOutlined(cr, kParchment, kLine);
  cairo_move_to(cr, -30, 20);
  cairo_curve_to(cr, -10, 0, 0, 20, 18, -8);
  SetColor(cr, Hex(0x8a7350));
  cairo_set_line_width(cr, 3);
  static const double kDash[] = {5, 4};
  cairo_set_dash(cr, kDash, 2, 0);
  cairo_stroke(cr);
  // The dash pattern stays in the context after a stroke, so it is cleared here to keep the cross
  // below solid.
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_move_to(cr, 14, -16);
  cairo_line_to(cr, 28, -2);
  cairo_move_to(cr, 28, -16);
  cairo_line_to(cr, 14, -2);
  SetColor(cr, kBlood);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
}

void Lantern(cairo_t* cr, const Rgb*) {
  RadialGlow(cr, 0, 6, 48, kTorch, 0.5);
  RoundRect(cr, -22, -22, 44, 52, 6);
  FillOutlined(cr, Hex(0xffd27a), kLine);
  StarPath(cr, 0, 8, 12, 6, 5);
  SetColor(cr, kTorch);
  cairo_fill(cr);
  // The two outer bars run along the sides of the glass. The cap and base are drawn afterwards to
  // hide the bar ends.
  for (int x : {-22, 0, 22}) {
    cairo_move_to(cr, x, -22);
    cairo_line_to(cr, x, 30);
  }
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  RoundRect(cr, -28, -32, 56, 12, 3);
  FillOutlined(cr, Hex(0x4a4a52), kLine);
  RoundRect(cr, -28, 28, 56, 10, 3);
  FillOutlined(cr, Hex(0x4a4a52), kLine);
  cairo_arc(cr, 0, -38, 8, M_PI, 2 * M_PI);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

void Hourglass(cairo_t* cr, const Rgb*) {
  cairo_move_to(cr, -26, -36);
  cairo_line_to(cr, 26, -36);
  cairo_line_to(cr, 4, 0);
  cairo_line_to(cr, 26, 36);
  cairo_line_to(cr, -26, 36);
  cairo_line_to(cr, -4, 0);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xc6d6dc), kLine);
  // The sand keeps inside the glass: at y -18 the glass is 15 units wide on either side of the
  // middle and the sand 14. The upper and lower heaps are two closed outlines in one path, filled
  // together.
  cairo_move_to(cr, -14, -18);
  cairo_line_to(cr, 14, -18);
  cairo_line_to(cr, 2, 0);
  cairo_line_to(cr, -2, 0);
  cairo_close_path(cr);
  cairo_move_to(cr, 0, 10);
  cairo_line_to(cr, 20, 34);
  cairo_line_to(cr, -20, 34);
  cairo_close_path(cr);
  SetColor(cr, kGold);
  cairo_fill(cr);
  RoundRect(cr, -34, -46, 68, 10, 3);
  FillOutlined(cr, kWood, kLine);
  RoundRect(cr, -34, 36, 68, 10, 3);
  FillOutlined(cr, kWood, kLine);
}

void Skull(cairo_t* cr, const Rgb* tint) {
  Rgb bone = TintOr(tint, Hex(0xe8e0cc));
  // The arc sweeps 252 degrees over the top and leaves a gap below. The lines to y 34 and the
  // closing line back to the arc's start turn that gap into the jaw.
  cairo_arc(cr, 0, -8, 34, M_PI * 0.8, M_PI * 2.2);
  cairo_line_to(cr, 20, 34);
  cairo_line_to(cr, -20, 34);
  cairo_close_path(cr);
  FillOutlined(cr, bone, kLine);
  Ellipse(cr, -13, -4, 10, 11);
  Ellipse(cr, 13, -4, 10, 11);
  SetColor(cr, kNight);
  cairo_fill(cr);
  cairo_move_to(cr, 0, 8);
  cairo_line_to(cr, -5, 17);
  cairo_line_to(cr, 5, 17);
  cairo_close_path(cr);
  // Filling clears the path but keeps the colour, so the nose and the teeth reuse the kNight set
  // for the eye sockets.
  cairo_fill(cr);
  for (int x = -12; x <= 12; x += 8) {
    cairo_move_to(cr, x, 26);
    cairo_line_to(cr, x, 34);
  }
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void Chest(cairo_t* cr, const Rgb* tint) {
  Rgb wood = TintOr(tint, kWood);
  RoundRect(cr, -40, -30, 80, 30, 12);
  FillOutlined(cr, Lighter(wood, 0.1), kLine);
  // The body starts at y -4 while the lid reaches down to 0, so the two overlap and no seam shows
  // between them.
  cairo_rectangle(cr, -40, -4, 80, 40);
  FillOutlined(cr, wood, kLine);
  for (int x : {-26, 26}) {
    cairo_rectangle(cr, x - 5, -30, 10, 66);
    SetColor(cr, kGold);
    cairo_fill(cr);
  }
  RoundRect(cr, -9, -10, 18, 20, 3);
  FillOutlined(cr, kGold, 3);
  cairo_arc(cr, 0, -1, 3, 0, 2 * M_PI);
  SetColor(cr, kNight);
  cairo_fill(cr);
}

void Coins(cairo_t* cr, const Rgb*) {
  // Order matters: later coins cover earlier ones, so the pile is built from the bottom up. Each
  // coin is a dark ellipse with a bright one 4 units higher, which leaves a visible rim.
  const double pos[][2] = {{-22, 24}, {4, 28}, {28, 22}, {-10, 8}, {16, 6}, {2, -12}};
  for (const auto& p : pos) {
    Ellipse(cr, p[0], p[1], 18, 9);
    FillOutlined(cr, kGoldDeep, 3);
    Ellipse(cr, p[0], p[1] - 4, 18, 9);
    FillOutlined(cr, kGold, 3);
  }
  cairo_arc(cr, 0, -28, 18, 0, 2 * M_PI);
  FillOutlined(cr, kGold, kLine);
  TextStyle t;
  t.size = 22;
  t.fill = kGoldDeep;
  // The box runs from -12 to 12 across and from -40 to -16 down, which centres the letter on the
  // coin at (0, -28).
  FitText(cr, "G", -12, -40, 24, 24, t);
}

void Crown(cairo_t* cr, const Rgb*) {
  cairo_move_to(cr, -40, 24);
  cairo_line_to(cr, -44, -24);
  cairo_line_to(cr, -20, 0);
  cairo_line_to(cr, 0, -34);
  cairo_line_to(cr, 20, 0);
  cairo_line_to(cr, 44, -24);
  cairo_line_to(cr, 40, 24);
  cairo_close_path(cr);
  FillOutlined(cr, kGold, kLine);
  cairo_rectangle(cr, -40, 18, 80, 12);
  FillOutlined(cr, kGoldDeep, kLine);
  for (double x : {-22.0, 0.0, 22.0}) {
    cairo_arc(cr, x, 24, 4, 0, 2 * M_PI);
    SetColor(cr, kBlood);
    cairo_fill(cr);
  }
}

void Lamp(cairo_t* cr, const Rgb*) {
  cairo_move_to(cr, -30, 6);
  cairo_curve_to(cr, -30, 30, 26, 30, 26, 6);
  cairo_line_to(cr, 46, -8);
  cairo_line_to(cr, 40, -2);
  cairo_line_to(cr, 26, 6);
  cairo_close_path(cr);
  FillOutlined(cr, kGold, kLine);
  cairo_move_to(cr, -30, 10);
  cairo_curve_to(cr, -50, 10, -50, -10, -34, -6);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  Ellipse(cr, -2, 4, 24, 6);
  FillOutlined(cr, kGoldDeep, 3);
  // The smoke starts at y -2, the top of the ellipse just drawn, so it seems to rise out of the
  // lamp.
  cairo_move_to(cr, -2, -2);
  cairo_curve_to(cr, -10, -20, 10, -26, 0, -44);
  SetColor(cr, Hex(0xa58ce8), 0.8);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  RoundRect(cr, -16, 26, 28, 8, 3);
  FillOutlined(cr, kGoldDeep, 3);
}

void Harp(cairo_t* cr, const Rgb*) {
  cairo_move_to(cr, -28, 40);
  cairo_line_to(cr, -28, -34);
  cairo_curve_to(cr, 0, -50, 20, -10, 34, -20);
  cairo_line_to(cr, 28, 40);
  cairo_close_path(cr);
  // Both outlines of the frame run in the same direction, so the winding rule would fill the
  // opening. Even-odd leaves it empty. The rule is context state and must go back to winding
  // afterwards, as other shapes rely on it.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_move_to(cr, -20, 34);
  cairo_line_to(cr, -20, -26);
  cairo_curve_to(cr, 0, -38, 14, -6, 24, -12);
  cairo_line_to(cr, 20, 34);
  cairo_close_path(cr);
  FillOutlined(cr, kGold, kLine);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = 0; i < 4; ++i) {
    double x = -12 + i * 9;
    cairo_move_to(cr, x, -24 + i * 2);
    cairo_line_to(cr, x, 34);
  }
  SetColor(cr, kParchment);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

void Chalice(cairo_t* cr, const Rgb*) {
  cairo_move_to(cr, -32, -36);
  cairo_line_to(cr, 32, -36);
  cairo_curve_to(cr, 32, 0, 10, 8, 6, 12);
  cairo_line_to(cr, 6, 30);
  cairo_line_to(cr, 22, 40);
  cairo_line_to(cr, -22, 40);
  cairo_line_to(cr, -6, 30);
  cairo_line_to(cr, -6, 12);
  cairo_curve_to(cr, -10, 8, -32, 0, -32, -36);
  cairo_close_path(cr);
  FillOutlined(cr, kGold, kLine);
  Ellipse(cr, 0, -34, 28, 6);
  FillOutlined(cr, Hex(0x8a0f1a), 3);
  cairo_arc(cr, 0, -12, 6, 0, 2 * M_PI);
  SetColor(cr, kBlood);
  cairo_fill(cr);
}

void Crystal(cairo_t* cr, const Rgb* tint) {
  // One colour drives the glow, the body and the lighter facet, so a tint recolours them together.
  Rgb c = TintOr(tint, Hex(0x6ad6ff));
  RadialGlow(cr, 0, 0, 50, c, 0.35);
  cairo_move_to(cr, 0, -46);
  cairo_line_to(cr, 22, -10);
  cairo_line_to(cr, 12, 40);
  cairo_line_to(cr, -12, 40);
  cairo_line_to(cr, -22, -10);
  cairo_close_path(cr);
  FillOutlined(cr, c, kLine);
  cairo_move_to(cr, 0, -46);
  cairo_line_to(cr, -6, -10);
  cairo_line_to(cr, -12, 40);
  cairo_line_to(cr, -22, -10);
  cairo_close_path(cr);
  SetColor(cr, Lighter(c, 0.5));
  cairo_fill(cr);
}

void Star(cairo_t* cr, const Rgb* tint) {
  StarPath(cr, 0, 2, 44, 19, 5);
  FillOutlined(cr, TintOr(tint, kGold), kLine);
  StarPath(cr, -4, -2, 16, 7, 5);
  SetColor(cr, {1, 1, 1}, 0.4);
  cairo_fill(cr);
}

void Ankh(cairo_t* cr, const Rgb*) {
  RadialGlow(cr, 0, -10, 50, Hex(0xfff0a0), 0.4);
  Ellipse(cr, 0, -24, 16, 20);
  // Ends the first ellipse's path so that no line joins it to the second. Even-odd then turns the
  // inner ellipse into the loop's opening.
  cairo_new_sub_path(cr);
  Ellipse(cr, 0, -24, 7, 11);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  FillOutlined(cr, kGold, kLine);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_rectangle(cr, -34, -4, 68, 12);
  FillOutlined(cr, kGold, kLine);
  cairo_rectangle(cr, -7, 4, 14, 42);
  FillOutlined(cr, kGold, kLine);
}

}  // namespace

// The painters are local to this file and reach the rest of the program through this table. They
// share one signature so that a single table can hold them; those with an unnamed second parameter
// ignore any tint. A new painter needs an entry here before it can be found by name.
void AddObjectIcons(IconTable& t) {
  t["potion"] = Potion;
  t["bomb"] = Bomb;
  t["key"] = Key;
  t["scroll"] = Scroll;
  t["map"] = Map;
  t["lantern"] = Lantern;
  t["hourglass"] = Hourglass;
  t["skull"] = Skull;
  t["chest"] = Chest;
  t["coins"] = Coins;
  t["crown"] = Crown;
  t["lamp"] = Lamp;
  t["harp"] = Harp;
  t["chalice"] = Chalice;
  t["crystal"] = Crystal;
  t["star"] = Star;
  t["ankh"] = Ankh;
}

}  // namespace dd::forge
