// Illustrations: the instance-event cards and the story pictures of the prologue and ending.

#include <cmath>

#include "canvas.h"
#include "figures.h"
#include "icons.h"
#include "painters.h"
#include "scenery.h"

namespace dd::forge {

namespace {

using namespace palette;

// Lays the card's background, lit in the given tone near the centre and fading to almost black. It
// has to come before the artwork, and CardRim closes the card with a rim on the same rounded
// rectangle.
void Card(cairo_t* cr, double w, double h, Rgb tone) {
  RoundRect(cr, 3, 3, w - 6, h - 6, 18);
  // The inner circle sits slightly higher than the outer one, at 0.45 of the height, which lifts
  // the bright spot towards the subject.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h * 0.45, 10, w / 2, h / 2, w * 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0, tone.r, tone.g, tone.b);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.05, 0.035, 0.03);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // The context holds its own reference to the source pattern, so this releases the one created
  // here. Without it each card would leak a pattern.
  cairo_pattern_destroy(p);
}

// Called after the artwork so that anything reaching the card's edge ends up under the rim. The
// inset and radius repeat those in Card and must change with them.
void CardRim(cairo_t* cr, double w, double h) {
  GoldFrame(cr, 3, 3, w - 6, h - 6, 18, 3);
}

void Ground(cairo_t* cr, double w, double h, Rgb c) {
  Ellipse(cr, w / 2, h * 0.86, w * 0.42, h * 0.08);
  SetColor(cr, c, 0.8);
  cairo_fill(cr);
}

// A hunched figure under a hood, carrying a sack of gold on its back.
void Hunchback(cairo_t* cr, double w, double h) {
  Ground(cr, w, h, Hex(0x1a1210));
  cairo_arc(cr, w * 0.62, h * 0.42, 44, 0, 2 * M_PI);
  FillOutlined(cr, Hex(0x9a7a4a), 4);
  TextStyle t;
  t.size = 30;
  t.fill = kGold;
  t.outline = 2;
  // The 40 by 44 box is centred on the sack by stepping back half of each side, 20 and 22.
  FitText(cr, "G", w * 0.62 - 20, h * 0.42 - 22, 40, 44, t);
  // The cloaked body is painted over the sack, so the sack appears to hang behind the back. The
  // hood, the dark face and the eyes then go on top in that order.
  cairo_move_to(cr, w * 0.26, h * 0.84);
  cairo_curve_to(cr, w * 0.22, h * 0.5, w * 0.36, h * 0.3, w * 0.52, h * 0.36);
  cairo_curve_to(cr, w * 0.64, h * 0.5, w * 0.62, h * 0.7, w * 0.56, h * 0.84);
  cairo_close_path(cr);
  FillOutlined(cr, Hex(0x4a3a5a), 4);
  cairo_arc(cr, w * 0.3, h * 0.42, 22, 0, 2 * M_PI);
  FillOutlined(cr, Hex(0x3a2e4a), 4);
  Ellipse(cr, w * 0.27, h * 0.44, 12, 14);
  SetColor(cr, kNight);
  cairo_fill(cr);
  for (double x : {w * 0.24, w * 0.29}) {
    cairo_arc(cr, x, h * 0.44, 2.5, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffe04a));
    cairo_fill(cr);
  }
  for (int i = 0; i < 5; ++i) {
    // The coins scatter over x 0.72 to 0.92 of the width and y 0.12 to 0.42 of the height.
    // Different first arguments for x and y keep the two from moving together, which would line
    // the coins up on a diagonal.
    cairo_arc(cr, w * (0.72 + Hash01(800, i) * 0.2), h * (0.12 + Hash01(801, i) * 0.3), 8, 0,
              2 * M_PI);
    FillOutlined(cr, kGold, 2);
  }
  TextStyle tap;
  tap.size = 16;
  tap.fill = kParchment;
  tap.outline = 1.5;
  FitText(cr, "TAP FOR GOLD!", 0, h * 0.88, w, 18, tap);
}

// Every branch starts with Card and leaves the rim to the shared call at the end, so a new event
// must not return early. Sizes derive from s, 0.62 of the height, and a name that matches no
// branch gets the hunchback card.
void PaintEvent(cairo_t* cr, const Cell& cell) {
  const std::string& e = cell.Arg(0);
  const double w = cell.width, h = cell.height;
  const double cx = w / 2, cy = h * 0.48, s = h * 0.62;
  if (e == "power") {
    Card(cr, w, h, Hex(0x6a1a10));
    RadialGlow(cr, cx, cy, s * 0.8, Hex(0xff5a1a), 0.6);
    cairo_save(cr);
    // Moving the origin to the centre before rotating makes the sword turn about its own middle.
    // In the other order it would swing around the cell's corner. The restore then keeps the arrow
    // upright.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -M_PI / 4);
    DrawIcon(cr, "sword", 0, 0, s);
    cairo_restore(cr);
    Rgb up = Hex(0xff5a3a);
    DrawIcon(cr, "arrow_up", w * 0.8, h * 0.3, 44, &up);
  } else if (e == "shield") {
    Card(cr, w, h, Hex(0x10306a));
    RadialGlow(cr, cx, cy, s * 0.8, Hex(0x4a9aff), 0.6);
    DrawIcon(cr, "shield", cx, cy, s);
    Rgb up = Hex(0x6ab0ff);
    DrawIcon(cr, "arrow_up", w * 0.8, h * 0.3, 44, &up);
  } else if (e == "trap") {
    Card(cr, w, h, Hex(0x3a1a10));
    Ground(cr, w, h, Hex(0x1a1210));
    for (int i = 0; i < 7; ++i) {
      // Seven spikes run from 0.16 to 0.85 of the width. Even ones reach up to 0.30 of the height
      // and odd ones to 0.42, giving a jagged row on a common base at 0.84.
      double x = w * 0.16 + i * w * 0.115;
      double top = h * (0.3 + (i % 2) * 0.12);
      cairo_move_to(cr, x - 12, h * 0.84);
      cairo_line_to(cr, x, top);
      cairo_line_to(cr, x + 12, h * 0.84);
      cairo_close_path(cr);
      FillOutlined(cr, Hex(0xa7adb3), 3);
    }
    Rgb blood = kBlood;
    // The drop hangs beside the tip of the third spike, which is at 0.39 of the width and 0.30 of
    // the height.
    DrawIcon(cr, "drop", w * 0.43, h * 0.32, 26, &blood);
  } else if (e == "spring") {
    Card(cr, w, h, Hex(0x0e3a4a));
    Ground(cr, w, h, Hex(0x102a30));
    Ellipse(cr, cx, h * 0.72, w * 0.36, h * 0.12);
    FillOutlined(cr, Hex(0x6a6a72), 4);
    Ellipse(cr, cx, h * 0.7, w * 0.3, h * 0.08);
    SetColor(cr, Hex(0x4ad0ff));
    cairo_fill(cr);
    // The side factor mirrors one curve into two jets. Both leave the top of the column and land
    // 64 from the centre.
    for (int side : {-1, 1}) {
      cairo_move_to(cr, cx, h * 0.32);
      cairo_curve_to(cr, cx + side * 30, h * 0.18, cx + side * 60, h * 0.4, cx + side * 64,
                     h * 0.66);
      SetColor(cr, Hex(0x9ae8ff), 0.9);
      cairo_set_line_width(cr, 6);
      cairo_stroke(cr);
    }
    // The column runs from 0.32 to 0.70 of the height, ending at the middle of the water. It is
    // drawn after the jets to cover the point where they meet.
    RoundRect(cr, cx - 8, h * 0.32, 16, h * 0.38, 4);
    FillOutlined(cr, Hex(0x8a8a92), 3);
    for (int i = 0; i < 6; ++i) {
      StarPath(cr, w * (0.2 + Hash01(810, i) * 0.6), h * (0.15 + Hash01(811, i) * 0.4), 6, 2, 4);
      SetColor(cr, {1, 1, 1}, 0.9);
      cairo_fill(cr);
    }
    DrawIcon(cr, "heart", w * 0.82, h * 0.22, 34);
  } else if (e == "meditation") {
    Card(cr, w, h, Hex(0x2a1a5a));
    RadialGlow(cr, cx, cy, s * 0.8, Hex(0x6a8aff), 0.6);
    // The lotus goes first, so the head and robe painted afterwards appear in front of it.
    DrawIcon(cr, "lotus", cx, h * 0.7, s * 0.55);
    cairo_arc(cr, cx, h * 0.3, 20, 0, 2 * M_PI);
    FillOutlined(cr, Hex(0xe0a878), 3);
    cairo_move_to(cr, cx - 40, h * 0.62);
    cairo_curve_to(cr, cx - 30, h * 0.36, cx + 30, h * 0.36, cx + 40, h * 0.62);
    cairo_close_path(cr);
    FillOutlined(cr, Hex(0xd8802a), 3);
    TextStyle t;
    t.size = 20;
    t.fill = Hex(0x9ac0ff);
    t.outline = 2;
    FitText(cr, "+MP", w * 0.66, h * 0.1, w * 0.3, 26, t);
  } else if (e == "poison_gas") {
    Card(cr, w, h, Hex(0x1a3a10));
    // Nine translucent puffs with radii of 30 to 60 overlap, and the gas looks thicker where they
    // do. The skull follows so that it stays clear of the haze.
    for (int i = 0; i < 9; ++i)
      RadialGlow(cr, w * (0.15 + Hash01(820, i) * 0.7), h * (0.25 + Hash01(821, i) * 0.55),
                 30 + Hash01(822, i) * 30, Hex(0x7ae03a), 0.55);
    Rgb bone = Hex(0xc8f0a0);
    DrawIcon(cr, "skull", cx, cy, s * 0.6, &bone);
  } else if (e == "goblin_shield") {
    Card(cr, w, h, Hex(0x3a3010));
    DrawIcon(cr, "monster_face", cx - 30, h * 0.4, s * 0.6);
    // The shield is drawn over the face and offset to the lower right, so the goblin peers out
    // from behind it.
    cairo_arc(cr, cx + 20, h * 0.58, s * 0.36, 0, 2 * M_PI);
    FillOutlined(cr, Hex(0x8a5a30), 4);
    cairo_arc(cr, cx + 20, h * 0.58, s * 0.12, 0, 2 * M_PI);
    FillOutlined(cr, Hex(0xa7adb3), 3);
    for (int i = 0; i < 8; ++i) {
      // Eight steps of 45 degrees close the circle. The studs sit at 0.26 of s, between the
      // central boss at 0.12 and the rim at 0.36.
      double a = i * M_PI / 4;
      cairo_arc(cr, cx + 20 + std::cos(a) * s * 0.26, h * 0.58 + std::sin(a) * s * 0.26, 3, 0,
                2 * M_PI);
      SetColor(cr, kGold);
      cairo_fill(cr);
    }
  } else {
    Card(cr, w, h, Hex(0x3a2a10));
    Hunchback(cr, w, h);
  }
  CardRim(cr, w, h);
}

// Paints the whole clip area rather than a path, so it covers anything drawn earlier and must open
// a scene. The width is accepted but not needed by a vertical gradient.
void Sky(cairo_t* cr, double w, double h, Rgb top, Rgb bottom) {
  VerticalGradient(cr, 0, h, top, bottom);
  cairo_paint(cr);
  (void)w;
}

// Draws a flat silhouette in local units, about 110 long at scale 1, around the point given. Body
// and wing are two outlines filled together, both running clockwise on screen. Under cairo's
// default winding rule their overlap stays solid; reversing one would open a hole there.
void DragonShape(cairo_t* cr, double x, double y, double s, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -60, 0);
  cairo_curve_to(cr, -30, -10, 0, -10, 20, 0);
  cairo_line_to(cr, 50, -10);
  cairo_line_to(cr, 46, 2);
  cairo_curve_to(cr, 30, 10, 10, 14, -10, 10);
  cairo_curve_to(cr, -30, 14, -50, 10, -60, 0);
  cairo_close_path(cr);
  cairo_move_to(cr, -20, -4);
  cairo_line_to(cr, -10, -50);
  cairo_line_to(cr, 20, -20);
  cairo_line_to(cr, 10, -2);
  cairo_close_path(cr);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The origin is at the feet, so negative y goes upwards and figures of different scales stand on
// the same ground line. The spear tip is 90 units up, which makes a figure at scale 0.8 reach 72
// high.
void Knight(cairo_t* cr, double x, double ground, double s, Rgb c) {
  cairo_save(cr);
  cairo_translate(cr, x, ground);
  cairo_scale(cr, s, s);
  cairo_rectangle(cr, -8, -40, 16, 40);
  cairo_arc(cr, 0, -48, 9, 0, 2 * M_PI);
  cairo_rectangle(cr, 10, -90, 3, 80);
  SetColor(cr, c);
  cairo_fill(cr);
  cairo_restore(cr);
}

void PaintStory(cairo_t* cr, const Cell& cell) {
  const std::string& which = cell.Arg(0);
  const double w = cell.width, h = cell.height;
  if (which == "war") {
    Sky(cr, w, h, Hex(0x3a0a0a), Hex(0xc0501a));
    for (int i = 0; i < 4; ++i)
      DragonShape(cr, 80 + i * 110, 70 + (i % 2) * 50, 0.9 + (i % 3) * 0.2, Hex(0x1a0606));
    // The hill is painted after the dragons and before the soldiers, who stand near its ridge. The
    // glow at the end lies over all of them.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, h * 0.75);
    cairo_curve_to(cr, w * 0.3, h * 0.7, w * 0.6, h * 0.8, w, h * 0.72);
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x140606));
    cairo_fill(cr);
    // Fourteen soldiers stand 32 apart, from x 20 to 436. The foot height cycles through three
    // values and the scale through two, so the row does not look copied.
    for (int i = 0; i < 14; ++i)
      Knight(cr, 20 + i * 32, h * 0.8 + (i % 3) * 6, 0.8 + (i % 2) * 0.15, Hex(0x0a0303));
    RadialGlow(cr, w * 0.7, h * 0.7, 90, Hex(0xffa02a), 0.6);
  } else if (which == "hoard") {
    Sky(cr, w, h, Hex(0x0a0808), Hex(0x2a1a10));
    RadialGlow(cr, w / 2, h * 0.8, w * 0.5, kGold, 0.5);
    for (int i = 0; i < 60; ++i) {
      double x = w * 0.15 + Hash01(830, i) * w * 0.7;
      // The sine term raises coins by up to 30 in the middle and by about 14 at the ends of the
      // heap, at 0.15 and 0.85 of the width, which rounds it into a mound.
      double y = h * 0.72 + Hash01(831, i) * h * 0.22 - std::sin((x / w) * M_PI) * 30;
      Ellipse(cr, x, y, 12, 6);
      FillOutlined(cr, kGold, 1.5);
    }
    DrawIcon(cr, "crown", w * 0.3, h * 0.68, 50);
    DrawIcon(cr, "gem", w * 0.7, h * 0.7, 40);
    DrawIcon(cr, "chalice", w * 0.55, h * 0.66, 44);
    // The red dragon sits on its hoard.
    cairo_save(cr);
    // These offsets put the figure's own point (123.8, 249.5) at half the width and 0.76 of the
    // height, since 262 / 1.05 = 249.5. Changing the scale means recalculating both.
    cairo_translate(cr, w * 0.5 - 130, h * 0.76 - 262);
    cairo_scale(cr, 1.05, 1.05);
    // Level 10, kind 4 is the boss drawn with Dragon. DrawMonsterFigure skips its own boss
    // enlargement for that plan, so 1.05 is the whole scaling here. The boss aura is still
    // painted.
    DrawMonsterFigure(cr, 10, 4);
    cairo_restore(cr);
  } else if (which == "delve") {
    Sky(cr, w, h, Hex(0x0e0a14), Hex(0x1a1412));
    Bricks(cr, 60, 60, w - 120, h - 60, Hex(0x4a403a), 840, 36, 18);
    ArchPath(cr, w / 2 - 90, 110, 180, h - 110);
    SetColor(cr, Hex(0x040303));
    cairo_fill(cr);
    // Each step starts 6 further in and is 12 narrower than the one above, so the flight stays
    // centred while narrowing from 160 to 100 on its way down.
    for (int i = 0; i < 6; ++i) {
      cairo_rectangle(cr, w / 2 - 80 + i * 6, h - 120 + i * 20, 160 - i * 12, 8);
      SetColor(cr, Hex(0x3a302a));
      cairo_fill(cr);
    }
    Torch(cr, 100, 160, 1.0);
    Torch(cr, w - 100, 160, 1.0);
    // The hero at the top of the stairs, looking in.
    cairo_save(cr);
    cairo_translate(cr, 40, h - 200);
    cairo_scale(cr, 0.8, 0.8);
    DrawHeroFigure(cr, "warrior", "calm");
    cairo_restore(cr);
    RadialGlow(cr, w / 2, 200, 60, Hex(0xff3a1a), 0.35);
    // Two eyes sit 14 to each side of the middle of the glow, which is painted first so that they
    // stand out against it.
    for (double x : {w / 2 - 14, w / 2 + 14}) {
      cairo_arc(cr, x, 200, 4, 0, 2 * M_PI);
      SetColor(cr, Hex(0xff4a2a));
      cairo_fill(cr);
    }
  } else {
    Sky(cr, w, h, Hex(0x2a4a8a), Hex(0xf0a050));
    // With y pointing down, the angles from pi to two pi trace the upper half of the circle. The
    // fill closes it along the horizon at 0.78 of the height.
    cairo_arc(cr, w / 2, h * 0.78, 90, M_PI, 2 * M_PI);
    SetColor(cr, Hex(0xffe08a));
    cairo_fill(cr);
    RadialGlow(cr, w / 2, h * 0.78, 220, Hex(0xfff0c0), 0.6);
    // The ground comes after the glow and hides the part of it that falls below the horizon.
    cairo_rectangle(cr, 0, h * 0.78, w, h * 0.22);
    SetColor(cr, Hex(0x2a1a10));
    cairo_fill(cr);
    DrawIcon(cr, "skull", w * 0.16, h * 0.84, 60);
    DrawIcon(cr, "chest", w * 0.82, h * 0.84, 80);
    DrawIcon(cr, "coins", w * 0.68, h * 0.88, 50);
    cairo_save(cr);
    // Centres the 256 wide figure and puts its y 246 on the standing line. The crown below is
    // placed from the same line, at the figure's point (122, 14), so both must move together.
    cairo_translate(cr, w / 2 - 128, h * 0.86 - 246);
    DrawHeroFigure(cr, "warrior", "calm");
    cairo_restore(cr);
    DrawIcon(cr, "crown", w / 2 - 6, h * 0.86 - 232, 46);
  }
  GoldFrame(cr, 4, 4, w - 8, h - 8, 16, 4);
}

}  // namespace

// Events and stories are separate keys, each with its own set of names in the first argument and
// its own fallback picture.
void AddScenePainters(PainterTable& table) {
  table["event"] = PaintEvent;
  table["story"] = PaintStory;
}

}  // namespace dd::forge
