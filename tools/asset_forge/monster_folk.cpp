// Goblins, the dead, brutes, constructs, knights and the dragon: body plans for the monster sheets.

#include "monster_parts.h"

namespace dd::forge::monster {

// Each function paints one figure with cairo, back layer first, so the order of the calls is the
// depth order: a later fill hides the joints of the shapes beneath it. Positions are offsets from
// kX and kGround, and as y grows downwards, kGround - n means n units above the ground line. The
// style gives the body colour, which Darker turns into shades for limbs and wings, and its boss
// flag adds a crown, or a cape for the knight and back spines for the dragon. Held weapons are
// drawn between cairo_save and cairo_restore, so their turned axes don't carry over to later
// shapes.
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
    // Both inner corners of the ear lie inside the head's radius of 44, for example (36, 16) is
    // about 39 from its centre, so the ear stays attached. A bigger offset here or a smaller head
    // would open a gap.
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
  // A negative angle tips the top of the club to the left. Its head at (0, -70) lands about 40
  // left of the grip and 58 above it.
  cairo_rotate(cr, -0.6);
  RoundRect(cr, -8, -70, 16, 80, 7);
  Out(cr, kWood);
  Ellipse(cr, 0, -70, 16, 22);
  Out(cr, Hex(0x7a5a3a));
  cairo_restore(cr);
  // The fist comes after the restore, in the sheet's own axes, and after the club, so the fingers
  // cover the handle.
  cairo_arc(cr, kX - 52, kGround - 96, 11, 0, 2 * M_PI);
  Out(cr, s.body);
  if (s.boss) Crown(cr, kX, kGround - 214, 56);
}

// Works upwards from the legs through pelvis, spine and ribs to the skull, then adds the weapon. A
// boss also gets a robe and violet eyes, and holds a staff in place of the sword.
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
    // Each rib starts 2 further in and is 4 narrower, so all stay centred on kX: the first runs
    // from -32 to 32, the last from -26 to 26.
    RoundRect(cr, kX - 32 + i * 2, kGround - 156 + i * 15, 64 - i * 4, 9, 4);
    Out(cr, bone);
  }
  if (s.boss) {
    // The robe goes over the finished bones and before the skull. Its hem stops 10 above the
    // ground while the legs reach down to 4, so the feet still show.
    cairo_move_to(cr, kX - 50, kGround - 170);
    cairo_line_to(cr, kX + 50, kGround - 170);
    cairo_line_to(cr, kX + 70, kGround - 10);
    cairo_line_to(cr, kX - 70, kGround - 10);
    cairo_close_path(cr);
    Out(cr, s.accent);
  }
  DrawIcon(cr, "skull", kX, kGround - 200, 80, &bone);
  cairo_arc(cr, kX - 22, kGround - 205, 5, 0, 2 * M_PI);
  // cairo joins this arc to the one before it with a straight line. The path closes back along
  // that same line, so it encloses no area and the single fill shows two separate dots.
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

// Unlike the other figures here it casts no Shadow. The hem's lowest points hang about 15 above
// the ground line.
void Ghost(cairo_t* cr, const Style& s) {
  RadialGlow(cr, kX, kGround - 120, 120, s.body, 0.35);
  cairo_move_to(cr, kX - 70, kGround - 30);
  cairo_curve_to(cr, kX - 80, kGround - 180, kX - 40, kGround - 210, kX, kGround - 210);
  cairo_curve_to(cr, kX + 40, kGround - 210, kX + 80, kGround - 180, kX + 70, kGround - 30);
  for (int i = 0; i < 4; ++i) {
    // The hem runs from right to left in four scallops of 35 each. 4 * 35 = 140 is the full width
    // from +70 to -70, so the last one ends on the path's starting point; change the count and the
    // width together.
    double x0 = kX + 70 - i * 35;
    cairo_curve_to(cr, x0 - 10, kGround - 10, x0 - 25, kGround - 10, x0 - 35, kGround - 30);
  }
  cairo_close_path(cr);
  SetColor(cr, s.body, 0.85);
  // Out takes no alpha, so the see-through body is filled by hand. The path must be preserved
  // here, as the outline strokes it again.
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
    // The arm starts at 60, about 9 inside the body's edge at that height, so no gap opens at the
    // shoulder.
    cairo_move_to(cr, kX + side * 60, kGround - 120);
    cairo_curve_to(cr, kX + side * 100, kGround - 110, kX + side * 110, kGround - 140,
                   kX + side * 116, kGround - 150);
    SetColor(cr, s.body, 0.8);
    cairo_set_line_width(cr, 16);
    cairo_stroke(cr);
  }
  if (s.boss) Crown(cr, kX, kGround - 222, 56);
}

// The head sits 10 left of kX, and the eyes, mouth and crown are placed to match; move them
// together.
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
    // Tusks stand on the mouth line and point up 16. They are painted after it, so their bases
    // cover the stroke.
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
  // The handle ends 10 above the fist's centre, well within its radius of 22. Here the club is
  // painted over the fist, the other way round from the goblin.
  RoundRect(cr, -10, -110, 20, 100, 8);
  Out(cr, kWood);
  for (int i = 0; i < 3; ++i) {
    // Three pairs of spikes, 22 apart down the club, gather in one path that a single stroke draws
    // after the loop. That stroke has to come before the restore along with the rest of the club.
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

void Imp(cairo_t* cr, const Style& s) {
  Shadow(cr, 60);
  for (int side : {-1, 1}) {
    // The wings go first, so the head and body painted later hide their roots at 20 and 30 from
    // the middle.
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
    // Multiplying each x offset by side mirrors one horn outline to both sides of the head.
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
  // A zigzag between heights 84 and 110 makes two prongs, and closing the path draws the flat base
  // just above the shaft.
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
    // The hash gets only fixed numbers and the index, so the cracks don't depend on the style. For
    // values from 0 to 1, x runs from -70 to 60, and the 14 added below keeps a crack within the
    // torso's half width of 80.
    double x = kX - 70 + Hash01(300, i) * 130, y = kGround - 170 + Hash01(301, i) * 90;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 14, y + 10);
    cairo_line_to(cr, x + 8, y + 24);
    SetColor(cr, Darker(s.body, 0.5));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  // The glow lies under the gem, so the gem's shape stays clear on top of it.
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
    // Subtracting half the width of 44 centres the arm 96 from the middle. Its inner edge at 74
    // overlaps the torso, which ends at 80.
    RoundRect(cr, kX + side * 96 - 22, kGround - 176, 44, 110, 14);
    Out(cr, Darker(s.body, 0.1));
  }
  if (s.boss) Crown(cr, kX, kGround - 246, 44);
}

void Knight(cairo_t* cr, const Style& s) {
  Shadow(cr, 70);
  if (s.boss) {
    // The cape must come before the legs and torso to hang behind them. It marks the boss here, as
    // no crown is drawn.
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
  // The red strip sits inside the dark slit with 4 to spare at each end, so the slit frames it.
  cairo_rectangle(cr, kX - 30, kGround - 204, 44, 5);
  SetColor(cr, Hex(0xff3a1a));
  cairo_fill(cr);
  cairo_move_to(cr, kX, kGround - 236);
  cairo_curve_to(cr, kX + 30, kGround - 260, kX + 60, kGround - 250, kX + 70, kGround - 220);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 14);
  // The same curve is stroked twice, 14 wide in the dark colour and then 8 in the accent, which
  // leaves a rim of 3 on each side. Without preserving the path the second stroke would have
  // nothing to draw.
  cairo_stroke_preserve(cr);
  SetColor(cr, s.accent);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, kX + 56, kGround - 110);
  // The scale applies only to the shield, which comes out 0.9 as wide and 1.1 as tall as the icon
  // is drawn elsewhere.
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
    // The second wing is the same outline moved 26 to the left. It is drawn later and darker, so
    // it overlaps the first and still stands apart from it.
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
  // Nothing in this function sets the cap back, so it is still the one asked for when the neck is
  // stroked. 26 against 18 leaves a dark rim of 4 around the tail.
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
  // The neck starts inside the body's ellipse and is drawn over it, so body and neck read as one
  // piece. The widths 40 and 31 leave a rim of 4.5 a side.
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
  // The round skull goes over the back edge of the snout and the top of the neck, hiding both
  // joints.
  cairo_arc(cr, kX - 44, kGround - 190, 30, 0, 2 * M_PI);
  Out(cr, s.body);
  for (double x : {kX - 50, kX - 26}) {
    cairo_move_to(cr, x, kGround - 214);
    // Both horns sweep to the right, away from the way the dragon faces, with tips 34 behind their
    // bases.
    cairo_curve_to(cr, x + 10, kGround - 240, x + 26, kGround - 250, x + 34, kGround - 252);
    cairo_curve_to(cr, x + 24, kGround - 236, x + 18, kGround - 224, x + 14, kGround - 212);
    cairo_close_path(cr);
    Out(cr, kParchment);
  }
  AngryEye(cr, kX - 56, kGround - 198, 9, Hex(0xffd02a));
  Fangs(cr, kX - 86, kGround - 168, 26);
  // Painted after the snout and fangs, so the light falls over the muzzle.
  RadialGlow(cr, kX - 106, kGround - 176, 24, Hex(0xffa02a), 0.9);
  if (s.boss) {
    for (int i = 0; i < 5; ++i) {
      // Every spine starts with its own move, so one stroke draws all five without a line between
      // them. Each is 16 further right and 4 lower than the last, following the back down.
      cairo_move_to(cr, kX - 10 + i * 16, kGround - 126 + i * 4);
      cairo_line_to(cr, kX - 2 + i * 16, kGround - 144 + i * 4);
      cairo_line_to(cr, kX + 6 + i * 16, kGround - 124 + i * 4);
    }
    SetColor(cr, s.accent);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
  }
}

}  // namespace dd::forge::monster
