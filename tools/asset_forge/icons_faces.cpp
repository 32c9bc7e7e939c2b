// Faces, food and drink: the reel and pub symbols.

#include <cmath>

#include "icon_table.h"
#include "icons.h"

namespace dd::forge {

namespace {

using namespace palette;

// Draws five face, food and drink symbols, each by painting opaque shapes from back to front so
// later shapes cover the raw ends of earlier ones. A cairo fill or stroke uses up its path, so a
// shape that needs two passes is laid down twice. MonsterFace is the one painter here that heeds
// the tint. AddFaceIcons files the painters under the names by which they are looked up.
void Mug(cairo_t* cr, const Rgb*) {
  cairo_arc(cr, 28, 6, 16, -M_PI / 2, M_PI / 2);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 14);
  cairo_stroke(cr);
  // The first stroke cleared the path, so the same half circle is laid again. Wood 7 wide over
  // dark 14 wide leaves a rim of 3.5 on both sides.
  cairo_arc(cr, 28, 6, 16, -M_PI / 2, M_PI / 2);
  SetColor(cr, kWood);
  cairo_set_line_width(cr, 7);
  cairo_stroke(cr);
  RoundRect(cr, -32, -22, 56, 64, 6);
  FillOutlined(cr, Hex(0xf0b030), kLine);
  for (int x : {-18, -4, 10}) {
    cairo_move_to(cr, x, -14);
    cairo_line_to(cr, x, 34);
  }
  SetColor(cr, Hex(0xc88a18));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_move_to(cr, -36, -18);
  for (int i = 0; i <= 6; ++i) {
    // Seven upper half circles with centres from -36 to 27. cairo_arc joins each one to the last
    // with a line, so the foam is a single outline.
    double x = -36 + i * 10.5;
    cairo_arc(cr, x, -22, 9, M_PI, 2 * M_PI);
  }
  cairo_line_to(cr, 28, -14);
  cairo_line_to(cr, -36, -14);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xfff8ea), kLine);
}

void Meat(cairo_t* cr, const Rgb*) {
  cairo_save(cr);
  cairo_rotate(cr, -M_PI / 5);
  // The bone comes before the meat, whose ellipse reaches x = 26 and hides the shaft's end at 16.
  cairo_rectangle(cr, 16, -6, 28, 12);
  FillOutlined(cr, Hex(0xf0e6d0), kLine);
  for (double y : {-9.0, 9.0}) {
    cairo_arc(cr, 46, y, 8, 0, 2 * M_PI);
    FillOutlined(cr, Hex(0xf0e6d0), kLine);
  }
  Ellipse(cr, -8, 0, 34, 28);
  FillOutlined(cr, Hex(0xa0461e), kLine);
  Ellipse(cr, -14, -6, 18, 12);
  SetColor(cr, Hex(0xc8643a));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, -30 + i * 14, -14);
    cairo_line_to(cr, -20 + i * 14, 14);
  }
  SetColor(cr, Hex(0x5a220e));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void Lips(cairo_t* cr, const Rgb*) {
  // The result is ignored: were the name unknown, the lips would still be drawn, only without a
  // heart.
  DrawIcon(cr, "heart", 24, -26, 36, &kBlood);
  cairo_move_to(cr, -40, 8);
  cairo_curve_to(cr, -24, -14, -8, -10, 0, -4);
  cairo_curve_to(cr, 8, -10, 24, -14, 40, 8);
  cairo_curve_to(cr, 24, 34, -24, 34, -40, 8);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0xe0304a), kLine);
  cairo_move_to(cr, -36, 8);
  cairo_curve_to(cr, -12, 14, 12, 14, 36, 8);
  SetColor(cr, Hex(0x7a0a1a));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  Ellipse(cr, -14, 18, 7, 3);
  SetColor(cr, {1, 1, 1}, 0.5);
  cairo_fill(cr);
}

// A horned, fanged beast's face: the reel's "monster" symbol.
void MonsterFace(cairo_t* cr, const Rgb* tint) {
  Rgb skin = TintOr(tint, Hex(0x6a9a3a));
  for (int side : {-1, 1}) {
    // Multiplying x by side mirrors the horn. The head is painted afterwards and covers both horn
    // bases.
    cairo_move_to(cr, side * 22, -20);
    cairo_curve_to(cr, side * 34, -34, side * 40, -40, side * 38, -50);
    cairo_curve_to(cr, side * 30, -40, side * 20, -36, side * 10, -28);
    cairo_close_path(cr);
    FillOutlined(cr, kParchment, 3);
  }
  cairo_move_to(cr, -40, -6);
  cairo_curve_to(cr, -40, -40, 40, -40, 40, -6);
  cairo_curve_to(cr, 42, 30, 20, 42, 0, 42);
  cairo_curve_to(cr, -20, 42, -42, 30, -40, -6);
  cairo_close_path(cr);
  FillOutlined(cr, skin, kLine);
  for (int side : {-1, 1}) {
    cairo_move_to(cr, side * 26, -12);
    cairo_line_to(cr, side * 8, -4);
    cairo_line_to(cr, side * 22, 2);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xffd02a), 2.5);
  }
  cairo_move_to(cr, -22, 18);
  cairo_curve_to(cr, -10, 30, 10, 30, 22, 18);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0x3a0a0a), 3);
  for (int side : {-1, 1}) {
    // The fang tips at y = 30 reach just past the mouth, whose curve is lowest at 27.
    cairo_move_to(cr, side * 14, 20);
    cairo_line_to(cr, side * 10, 30);
    cairo_line_to(cr, side * 6, 21);
    cairo_close_path(cr);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
  }
}

// A hooded figure and a question mark: a colleague not yet met.
void Stranger(cairo_t* cr, const Rgb*) {
  cairo_move_to(cr, -38, 46);
  cairo_curve_to(cr, -38, 0, -30, -44, 0, -44);
  cairo_curve_to(cr, 30, -44, 38, 0, 38, 46);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0x3a3450), kLine);
  Ellipse(cr, 0, -6, 20, 24);
  SetColor(cr, kNight);
  cairo_fill(cr);
  TextStyle t;
  t.size = 40;
  t.fill = kGold;
  t.outline = 2;
  // The text box is the bounding box of the dark face: centre (0, -6), radii 20 and 24.
  FitText(cr, "?", -20, -30, 40, 48, t);
}

}  // namespace

// Assignment replaces an entry that already has the name, so names must be unique across all icon
// groups.
void AddFaceIcons(IconTable& t) {
  t["mug"] = Mug;
  t["meat"] = Meat;
  t["lips"] = Lips;
  t["monster_face"] = MonsterFace;
  t["stranger"] = Stranger;
}

}  // namespace dd::forge
