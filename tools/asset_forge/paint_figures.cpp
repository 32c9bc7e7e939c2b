// The five heroes: full figures facing right (towards the monster), their portraits, and the
// barmaid's blink.

#include <cmath>
#include <string>

#include "canvas.h"
#include "figures.h"
#include "icons.h"
#include "painters.h"
#include "scenery.h"

namespace dd::forge {

namespace {

using namespace palette;

// Paints the hero figures as layered cairo shapes, with colours and gear read from one table of
// looks. Full figures, portraits and the exported DrawHeroFigure all end in DrawHero, which lays
// down aura, shadow, body, head and weapon from back to front. These share one design space of 256
// by 256 units, so hand, head and weapon positions are fixed numbers that must be moved together.
// Callers scale that space to their cell before drawing. The eyelid painter stands apart and works
// in its cell's own units.
enum class Head { kKnightHelm, kHeadband, kHood, kWizardHat, kHornedHelm };
enum class Weapon { kSword, kFists, kKatana, kStaff, kAxe };

// Fields are filled by position, so the five colours must stay in this order. Some do double duty:
// outfit also colours the knight's helm and the wizard's hat, and hair colours the hood.
struct Look {
  const char* name;
  Rgb skin, hair, outfit, trim, cape;
  Head head;
  Weapon weapon;
  bool hasCape;
};

// Row order is tied to the names in LookIndex: "ninja" is entry 2 there, so SAN must be row 2
// here. The row without a cape leaves that colour at zero, which PaintPortrait tests for.
const Look kLooks[] = {
    {"KYLE", Hex(0xf0c090), Hex(0x6a3a1a), Hex(0xa7adb3), kGold, Hex(0xa3262a), Head::kKnightHelm,
     Weapon::kSword, true},
    {"REN", Hex(0xe0a878), Hex(0x2a1a10), Hex(0xd8802a), Hex(0x7a3a10), Hex(0), Head::kHeadband,
     Weapon::kFists, false},
    {"SAN", Hex(0xf4c8a0), Hex(0x1a1420), Hex(0x2a2a4a), Hex(0xb3262a), Hex(0xb3262a), Head::kHood,
     Weapon::kKatana, true},
    {"LINA", Hex(0xf4d0b0), Hex(0xf0d060), Hex(0x5a3a8a), kGold, Hex(0x3a2a6a), Head::kWizardHat,
     Weapon::kStaff, true},
    {"ELSA", Hex(0xf0c8a8), Hex(0xf0d070), Hex(0x7a5030), Hex(0xc8c8c8), Hex(0x5a3a22),
     Head::kHornedHelm, Weapon::kAxe, true},
};

// Turns a hero's class name into a row of kLooks. A name not in the list gives 0, so it is drawn
// as KYLE.
int LookIndex(const std::string& hero) {
  const char* names[] = {"warrior", "monk", "ninja", "mage", "viking"};
  for (int i = 0; i < 5; ++i)
    if (hero == names[i]) return i;
  return 0;
}

void Outline(cairo_t* cr, Rgb fill) {
  FillOutlined(cr, fill, 4);
}

// Each armed case moves the origin close to the front hand, which DrawBody puts at (190, 134), and
// draws the weapon around it. Save and restore keep that transform from leaking out. Since y grows
// downwards, blades extend into negative y.
void DrawWeapon(cairo_t* cr, const Look& look) {
  switch (look.weapon) {
    case Weapon::kSword:
      cairo_save(cr);
      cairo_translate(cr, 206, 128);
      cairo_rotate(cr, -0.2);
      DrawIcon(cr, "sword", 0, -30, 140);
      cairo_restore(cr);
      break;
    case Weapon::kKatana:
      cairo_save(cr);
      cairo_translate(cr, 196, 142);
      // A negative angle leans the blade back towards the head: its tip at (0, -110) ends up near
      // (158, 39). The axe turns the other way, so its top leans forward.
      cairo_rotate(cr, -0.35);
      RoundRect(cr, -5, -110, 10, 100, 4);
      Outline(cr, Hex(0xe0e6ea));
      RoundRect(cr, -14, -12, 28, 8, 3);
      Outline(cr, kGold);
      RoundRect(cr, -5, -4, 10, 36, 3);
      Outline(cr, look.trim);
      cairo_restore(cr);
      break;
    case Weapon::kStaff: {
      // DrawIcon takes the tint by address, so the colour needs a named variable.
      Rgb orb = Hex(0x9ad8ff);
      cairo_save(cr);
      cairo_translate(cr, 196, 120);
      DrawIcon(cr, "staff", 0, 0, 150, &orb);
      cairo_restore(cr);
      break;
    }
    case Weapon::kAxe:
      cairo_save(cr);
      cairo_translate(cr, 196, 140);
      cairo_rotate(cr, 0.35);
      RoundRect(cr, -5, -80, 10, 120, 4);
      Outline(cr, kWood);
      cairo_move_to(cr, 4, -78);
      cairo_curve_to(cr, 40, -90, 50, -50, 40, -30);
      cairo_curve_to(cr, 30, -44, 16, -48, 4, -44);
      cairo_close_path(cr);
      Outline(cr, Hex(0xc8d0d8));
      cairo_restore(cr);
      break;
    case Weapon::kFists:
      break;
  }
}

// Builds the head from back to front around the centre (128, 92): hair, skin, eyes, cheek, mouth,
// then headgear. PaintPortrait relies on the same centre to place the head in its frame.
void DrawHead(cairo_t* cr, const Look& look, bool fury) {
  const double cx = 128, cy = 92, r = 48;
  // Hair behind the head.
  if (look.head == Head::kWizardHat || look.head == Head::kHornedHelm) {
    for (int side : {-1, 1}) {
      // The strips reach from 28 to 52 units either side of the centre. The skin circle, radius
      // 48, is painted later and hides their inner part.
      RoundRect(cr, cx + side * 40 - 12, cy - 10, 24, 86, 12);
      Outline(cr, look.hair);
    }
  }
  if (look.head == Head::kHood) {
    cairo_move_to(cr, cx - 30, cy - 30);
    cairo_curve_to(cr, cx - 90, cy - 20, cx - 80, cy + 30, cx - 60, cy + 40);
    SetColor(cr, kNight);
    cairo_set_line_width(cr, 18);
    cairo_stroke(cr);
    // cairo_stroke clears the path, so the curve is built again for the second pass. The dark
    // stroke of 18 under the coloured one of 10 leaves a rim of 4 on each side.
    cairo_move_to(cr, cx - 30, cy - 30);
    cairo_curve_to(cr, cx - 90, cy - 20, cx - 80, cy + 30, cx - 60, cy + 40);
    SetColor(cr, look.hair);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
  }
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  Outline(cr, look.skin);
  // Eyes look to the right.
  Rgb eye = fury ? Hex(0xff2a1a) : kNight;
  // Both eyes, at x 130 and 154, sit right of the centre at 128, which turns the face towards the
  // monster.
  for (double ex : {cx + 2.0, cx + 26.0}) {
    if (fury) {
      cairo_move_to(cr, ex - 9, cy - 6);
      cairo_line_to(cr, ex + 9, cy + 1);
      SetColor(cr, kNight);
      cairo_set_line_width(cr, 4);
      cairo_stroke(cr);
    }
    Ellipse(cr, ex, cy + 6, 5.5, 8);
    SetColor(cr, eye);
    cairo_fill(cr);
    Ellipse(cr, ex + 2, cy + 3, 2, 2.6);
    SetColor(cr, {1, 1, 1});
    cairo_fill(cr);
  }
  Ellipse(cr, cx + 34, cy + 22, 6, 3.5);
  SetColor(cr, Hex(0xff8a8a), 0.5);
  cairo_fill(cr);
  // The hooded head gets no mouth, because its mask covers that part of the face.
  if (look.head != Head::kHood) {
    if (fury) {
      cairo_move_to(cr, cx + 6, cy + 28);
      cairo_line_to(cr, cx + 26, cy + 28);
    } else {
      // With y pointing down, the sweep from 0.4 to pi - 0.4 passes through the bottom of the
      // circle, which makes a smile.
      cairo_arc(cr, cx + 16, cy + 22, 7, 0.4, M_PI - 0.4);
    }
    SetColor(cr, kNight);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  switch (look.head) {
    case Head::kKnightHelm:
      cairo_move_to(cr, cx - r - 4, cy + 8);
      cairo_curve_to(cr, cx - r - 4, cy - r - 20, cx + r + 4, cy - r - 20, cx + r + 4, cy - 8);
      cairo_line_to(cr, cx + 8, cy - 10);
      cairo_line_to(cr, cx - 10, cy + 30);
      cairo_line_to(cr, cx - r + 6, cy + 30);
      cairo_close_path(cr);
      Outline(cr, look.outfit);
      cairo_move_to(cr, cx - 10, cy - r - 6);
      cairo_curve_to(cr, cx - 40, cy - r - 40, cx - 70, cy - r - 10, cx - 74, cy - 10);
      SetColor(cr, kNight);
      cairo_set_line_width(cr, 16);
      // Keeping the path lets the narrower coloured stroke follow the same curve, with a dark rim
      // of 3 on each side.
      cairo_stroke_preserve(cr);
      SetColor(cr, look.cape);
      cairo_set_line_width(cr, 10);
      cairo_stroke(cr);
      break;
    case Head::kHeadband:
      cairo_arc(cr, cx, cy, r, M_PI * 1.05, M_PI * 1.95);
      SetColor(cr, kNight);
      cairo_set_line_width(cr, 14);
      cairo_stroke(cr);
      cairo_arc(cr, cx, cy, r, M_PI * 1.05, M_PI * 1.95);
      SetColor(cr, Hex(0xb3262a));
      cairo_set_line_width(cr, 9);
      cairo_stroke(cr);
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, cx - 14 + i * 14, cy - 30, 3, 0, 2 * M_PI);
        SetColor(cr, Darker(look.skin, 0.4));
        cairo_fill(cr);
      }
      break;
    case Head::kHood:
      // The cap closes with a chord near y 115, below the eyes at 98, so it covers them. The skin
      // band, the mask and a second pair of eyes are then painted on top.
      cairo_arc(cr, cx, cy, r + 2, M_PI * 0.85, M_PI * 2.15);
      cairo_close_path(cr);
      Outline(cr, look.hair);
      cairo_rectangle(cr, cx - r + 6, cy - 14, 2 * r - 6, 40);
      SetColor(cr, look.skin);
      cairo_fill(cr);
      RoundRect(cr, cx - r + 2, cy + 16, 2 * r, 30, 12);
      Outline(cr, Hex(0x2a2a4a));
      for (double ex : {cx + 2.0, cx + 26.0}) {
        Ellipse(cr, ex, cy + 2, 5, 7);
        SetColor(cr, kNight);
        cairo_fill(cr);
      }
      cairo_move_to(cr, cx - r, cy - 8);
      cairo_line_to(cr, cx - r - 30, cy + 4);
      SetColor(cr, look.trim);
      cairo_set_line_width(cr, 8);
      cairo_stroke(cr);
      break;
    case Head::kWizardHat:
      Ellipse(cr, cx, cy - 30, 70, 14);
      Outline(cr, look.outfit);
      cairo_move_to(cr, cx - 42, cy - 34);
      cairo_curve_to(cr, cx - 30, cy - 80, cx - 10, cy - 110, cx - 40, cy - 122);
      cairo_curve_to(cr, cx + 10, cy - 110, cx + 40, cy - 70, cx + 42, cy - 34);
      cairo_close_path(cr);
      Outline(cr, look.outfit);
      // The band spans y 46 to 58 and so covers the cone's lower edge, where it meets the brim.
      cairo_rectangle(cr, cx - 42, cy - 46, 84, 12);
      Outline(cr, look.trim);
      StarPath(cr, cx + 6, cy - 70, 10, 4, 5);
      SetColor(cr, kGold);
      cairo_fill(cr);
      break;
    case Head::kHornedHelm:
      // Horns come before the cap so that the cap hides their roots. The side value of -1 or 1
      // mirrors one set of numbers.
      for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 38, cy - 30);
        cairo_curve_to(cr, cx + side * 70, cy - 40, cx + side * 74, cy - 70, cx + side * 62,
                       cy - 90);
        cairo_curve_to(cr, cx + side * 56, cy - 66, cx + side * 44, cy - 56, cx + side * 24,
                       cy - 46);
        cairo_close_path(cr);
        Outline(cr, kParchment);
      }
      cairo_arc(cr, cx, cy - 8, r + 2, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      Outline(cr, Hex(0xa7adb3));
      cairo_rectangle(cr, cx - r - 2, cy - 16, 2 * r + 4, 10);
      Outline(cr, Hex(0x8a6a3a));
      break;
  }
}

// Cape and legs come first so the torso, which reaches down to y 208, covers the tops of the legs
// at 196. The weapon is left to DrawWeapon, after the head.
void DrawBody(cairo_t* cr, const Look& look) {
  if (look.hasCape) {
    cairo_move_to(cr, 100, 140);
    cairo_curve_to(cr, 60, 180, 50, 220, 52, 236);
    cairo_line_to(cr, 120, 232);
    cairo_line_to(cr, 130, 140);
    cairo_close_path(cr);
    Outline(cr, look.cape);
  }
  for (double x : {104.0, 136.0}) {
    RoundRect(cr, x, 196, 22, 46, 8);
    Outline(cr, Darker(look.outfit, 0.35));
    RoundRect(cr, x - 4, 230, 32, 14, 6);
    Outline(cr, Hex(0x3a2416));
  }
  cairo_move_to(cr, 96, 140);
  cairo_line_to(cr, 162, 140);
  cairo_line_to(cr, 170, 208);
  cairo_line_to(cr, 90, 208);
  cairo_close_path(cr);
  Outline(cr, look.outfit);
  cairo_rectangle(cr, 92, 184, 76, 12);
  Outline(cr, look.trim);
  // Back arm, front arm reaching for the weapon.
  RoundRect(cr, 80, 146, 22, 50, 10);
  Outline(cr, Darker(look.outfit, 0.2));
  cairo_save(cr);
  cairo_translate(cr, 160, 150);
  cairo_rotate(cr, -0.9);
  RoundRect(cr, -10, -6, 22, 48, 10);
  Outline(cr, Darker(look.outfit, 0.1));
  cairo_restore(cr);
  // The unarmed fighter gets larger, pale fists instead of skin-coloured hands.
  const double hand = look.weapon == Weapon::kFists ? 15 : 11;
  cairo_arc(cr, 190, 134, hand, 0, 2 * M_PI);
  Outline(cr, look.weapon == Weapon::kFists ? Hex(0xf0e6d0) : look.skin);
  cairo_arc(cr, 88, 198, 10, 0, 2 * M_PI);
  Outline(cr, look.skin);
  // Only the axe bearer carries a round shield. It is drawn last, so it overlaps the back hand.
  if (look.weapon == Weapon::kAxe) {
    cairo_arc(cr, 76, 180, 30, 0, 2 * M_PI);
    Outline(cr, Hex(0x8a5a30));
    cairo_arc(cr, 76, 180, 10, 0, 2 * M_PI);
    Outline(cr, Hex(0xc8c8c8));
  }
}

void DrawHero(cairo_t* cr, const Look& look, const std::string& mood, bool armed = true) {
  // Searching from position 0 only makes this a prefix test, so "fury1" matches. Any mood without
  // that prefix is drawn calm.
  const bool fury = mood.rfind("fury", 0) == 0;
  if (fury) {
    const unsigned auras[] = {0xff8a1a, 0xff2a1a, 0xb040ff};
    // The last character gives the level: "fury2" yields 2. A bare "fury" ends in 'y', which is
    // far above '0' and clamps to 3. The clamp also keeps the index into auras valid.
    int level = std::max(1, std::min(3, mood.back() - '0'));
    Rgb aura = Hex(auras[level - 1]);
    RadialGlow(cr, 128, 140, 128, aura, 0.75);
    // Levels 1 to 3 give 10, 12 and 14 rays, reaching 106 to 118 units sideways. All go into one
    // path and are stroked once.
    for (int i = 0; i < 8 + level * 2; ++i) {
      double a = i * 2 * M_PI / (8 + level * 2);
      cairo_move_to(cr, 128 + std::cos(a) * 70, 140 + std::sin(a) * 80);
      cairo_line_to(cr, 128 + std::cos(a) * (100 + level * 6),
                    140 + std::sin(a) * (110 + level * 6));
    }
    SetColor(cr, aura, 0.8);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
  }
  Ellipse(cr, 128, 244, 60, 9);
  SetColor(cr, kNight, 0.45);
  cairo_fill(cr);
  DrawBody(cr, look);
  DrawHead(cr, look, fury);
  if (armed) DrawWeapon(cr, look);
}

// Argument 0 is the hero and argument 1 the mood. Width and height scale separately, so a cell
// that isn't square stretches the figure.
void PaintHero(cairo_t* cr, const Cell& cell) {
  const Look& look = kLooks[LookIndex(cell.Arg(0))];
  cairo_scale(cr, cell.width / 256.0, cell.height / 256.0);
  DrawHero(cr, look, cell.Arg(1));
}

void PaintPortrait(cairo_t* cr, const Cell& cell) {
  const Look& look = kLooks[LookIndex(cell.Arg(0))];
  const double w = cell.width, h = cell.height;
  RoundRect(cr, 3, 3, w - 6, h - 6, 16);
  // A cape colour without red or green counts as missing, and the outfit colour is used instead.
  // That is how REN, whose cape is zero, gets an orange background.
  VerticalGradient(cr, 0, h, Lighter(look.cape.r + look.cape.g > 0 ? look.cape : look.outfit, 0.05),
                   Hex(0x120d0b));
  cairo_fill(cr);
  cairo_save(cr);
  // The fill used up the card's path, so it is rebuilt as a clip that keeps the figure inside the
  // rounded corners.
  RoundRect(cr, 3, 3, w - 6, h - 6, 16);
  cairo_clip(cr);
  // Head and shoulders: the head's centre lands a little above the middle.
  const double zoom = 0.8;
  // The offset is set before scaling, so the head's centre (128, 92) lands exactly at (w / 2, 0.47
  // h).
  cairo_translate(cr, w / 2 - 128 * zoom, h * 0.47 - 92 * zoom);
  cairo_scale(cr, zoom, zoom);
  // Head and shoulders leave the weapon out of the frame.
  DrawHero(cr, look, "calm", false);
  cairo_restore(cr);
  cairo_rectangle(cr, 3, h - 34, w - 6, 28);
  SetColor(cr, kNight, 0.8);
  cairo_fill(cr);
  TextStyle t;
  t.size = 20;
  t.fill = kGold;
  t.outline = 1.5;
  FitText(cr, look.name, 6, h - 33, w - 12, 26, t);
  GoldFrame(cr, 3, 3, w - 6, h - 6, 16, 3);
}

// The barmaid's eyelids, laid over her open eyes in the pub picture.
void PaintEyes(cairo_t* cr, const Cell& cell) {
  // Anything other than "closed" gives the half-shut eye.
  const bool closed = cell.Arg(0) == "closed";
  for (double x : {10.0, 34.0}) {
    Ellipse(cr, x, 20, 8, 10);
    SetColor(cr, Hex(0xf4c8a0));
    cairo_fill(cr);
    if (!closed) {
      cairo_save(cr);
      // Clipping away everything above y 21 leaves only the lower half of the iris under the lid.
      // The restore lifts the clip before the lash line and the next eye.
      cairo_rectangle(cr, x - 8, 21, 16, 10);
      cairo_clip(cr);
      Ellipse(cr, x, 21, 5, 7);
      SetColor(cr, Hex(0x2a140e));
      cairo_fill(cr);
      cairo_restore(cr);
      cairo_move_to(cr, x - 6, 21);
      cairo_line_to(cr, x + 6, 21);
    } else {
      // Both branches end with an unstroked path, which the shared stroke below turns into the
      // lash line.
      cairo_arc(cr, x, 18, 6, 0.3, M_PI - 0.3);
    }
    SetColor(cr, Hex(0x2a140e));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
  }
}

}  // namespace

// Applies no scaling: the caller must set a transform that fits the 256-unit space. The figure is
// always armed.
void DrawHeroFigure(cairo_t* cr, const std::string& hero, const std::string& mood) {
  DrawHero(cr, kLooks[LookIndex(hero)], mood);
}

void AddFigurePainters(PainterTable& table) {
  table["hero"] = PaintHero;
  table["portrait"] = PaintPortrait;
  table["eyes"] = PaintEyes;
}

}  // namespace dd::forge
