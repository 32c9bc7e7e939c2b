// Loot and goods: treasures, chests, equipment, shop and skill icons, dice and reel symbols.

#include <algorithm>
#include <cmath>

#include "canvas.h"
#include "icons.h"
#include "painters.h"
#include "pip_layout.h"

namespace dd::forge {

namespace {

using namespace palette;

// Draws the loot sprites with cairo, one picture per cell. Each painter that has variants picks
// one from the cell's arguments, either as a number clamped to a table's range or as an id matched
// against a table row. AddLootPainters is the way in: it registers the painters by name, and
// everything else stays private to this unit. The tables hold only icon names and colours, while
// helpers such as ChestBody and DieFace draw the parts that are needed more than once. Later
// strokes cover earlier ones, so within a painter grounds and glows come before icons and
// trimmings.
struct Treasure {
  const char* icon;
  unsigned tint;
  unsigned glow;
};

// Treasures 1..12: EBON RING, CRYSTAL OF TIVAL, SILVER POTION, STAR OF KELLOS, OBSIDAN RING,
// HARP OF GOLD, STAFF OF LIGHT, JINN LAMP, GIANT RUBY, CHALICE OF BLOOD, GOLD RING,
// ENGEL SUN STAFF.
const Treasure kTreasures[] = {
    {"ring", 0x3a3640, 0xd0d0ff},   {"crystal", 0x6ad6ff, 0x6ad6ff},
    {"potion", 0xd8e0ea, 0xffffff}, {"star", 0xfff0a0, 0xfff0a0},
    {"ring", 0x4a2a6a, 0xa070ff},   {"harp", 0xe8b33a, 0xffd070},
    {"staff", 0xfff8d0, 0xffffc0},  {"lamp", 0xe8b33a, 0xa58ce8},
    {"gem", 0xd0203a, 0xff4060},    {"chalice", 0xe8b33a, 0xb3262a},
    {"ring", 0xe8b33a, 0xffd070},   {"staff", 0xff9a2a, 0xffb040},
};

void PaintTreasure(cairo_t* cr, const Cell& cell) {
  // The argument counts from 1, so 0 becomes 1 and 13 becomes 12, and k - 1 stays inside the
  // twelve rows. A thirteenth treasure needs both a new row and a higher limit here.
  const int k = std::clamp(cell.IntArg(0), 1, 12);
  const Treasure& t = kTreasures[k - 1];
  // The picture is a square on the shorter side, anchored at the top left: in a 120 by 100 cell it
  // is centred on (50, 50), not on the cell's middle.
  const double s = std::min(cell.width, cell.height);
  RadialGlow(cr, s / 2, s / 2, s * 0.5, Hex(t.glow), 0.45);
  Rgb tint = Hex(t.tint);
  DrawIcon(cr, t.icon, s / 2, s / 2, s * 0.78, &tint);
  if (k == 12) {
    // The sun staff's orb throws rays.
    for (int i = 0; i < 12; ++i) {
      // Twelve steps of 30 degrees make the full circle. Each ray is its own move and line in one
      // path, so the single stroke after the loop draws them all.
      double a = i * M_PI / 6;
      // With s = 100 the rays centre on (60, 25) and run from 12 to 20 units out, so the topmost
      // ends at y 5, still inside the cell.
      double cx = s * 0.5 + s * 0.1, cy = s * 0.25;
      cairo_move_to(cr, cx + std::cos(a) * s * 0.12, cy + std::sin(a) * s * 0.12);
      cairo_line_to(cr, cx + std::cos(a) * s * 0.2, cy + std::sin(a) * s * 0.2);
    }
    SetColor(cr, Hex(0xffd040));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

void ChestBody(cairo_t* cr, double x, double y, double w, double h) {
  cairo_rectangle(cr, x, y, w, h);
  VerticalGradient(cr, y, y + h, Hex(0x7a4a28), Hex(0x4a2a16));
  // Preserving the path lets the same rectangle be outlined after it is filled; a plain fill would
  // clear it.
  cairo_fill_preserve(cr);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  // Three seams at a quarter, half and three quarters of the height, drawn before the straps so
  // that the gold covers them.
  for (int i = 1; i < 4; ++i) {
    cairo_move_to(cr, x + 4, y + h * i / 4);
    cairo_line_to(cr, x + w - 4, y + h * i / 4);
  }
  SetColor(cr, Hex(0x3a2010));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The closed lid repeats the fractions 0.16 and 0.84 for its own straps, so change both places
  // together or the bands no longer line up.
  for (double sx : {x + w * 0.16, x + w * 0.84}) {
    cairo_rectangle(cr, sx - 7, y, 14, h);
    SetColor(cr, kGold);
    cairo_fill_preserve(cr);
    SetColor(cr, kNight);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
}

// Only the argument "open" selects the open chest; anything else draws it closed. The open one is
// laid out mostly in fixed units, the closed one mostly in fractions of the height.
void PaintChest(cairo_t* cr, const Cell& cell) {
  const double w = cell.width, h = cell.height;
  Ellipse(cr, w / 2, h - 12, w * 0.46, 10);
  SetColor(cr, kNight, 0.5);
  cairo_fill(cr);
  if (cell.Arg(0) == "open") {
    // Lid thrown back, light pouring out where the prize rises.
    RoundRect(cr, 16, 22, w - 32, 56, 16);
    VerticalGradient(cr, 22, 78, Hex(0x5a3418), Hex(0x8a5a30));
    cairo_fill_preserve(cr);
    SetColor(cr, kNight);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_rectangle(cr, 20, 80, w - 40, 34);
    SetColor(cr, Hex(0x1a0e08));
    cairo_fill(cr);
    RadialGlow(cr, w / 2, 92, w * 0.55, Hex(0xffe08a), 0.9);
    // Seven coins at x 40 to 184, alternating between y 112 and 106. They are drawn before the
    // body, whose top edge at y 112 then hides their lower parts, so they seem to lie inside.
    for (int i = 0; i < 7; ++i) {
      Ellipse(cr, 40 + i * 24, 112 - (i % 2) * 6, 14, 7);
      FillOutlined(cr, kGold, 2);
    }
    // The body runs from y 112 to h - 18, so the cell must be more than 130 high; at 200 it is 70
    // high and ends at 182.
    ChestBody(cr, 14, 112, w - 28, h - 130);
    RoundRect(cr, w / 2 - 14, 116, 28, 26, 4);
    FillOutlined(cr, kGold, 3);
    return;
  }
  ChestBody(cr, 14, h * 0.42, w - 28, h * 0.5);
  cairo_move_to(cr, 14, h * 0.44);
  // Both control points sit at y 0, but the curve climbs only three quarters of the way to them:
  // with h = 200 the lid starts at y 88 and crests at 22. Its base lies 0.02 h below the body's
  // top, which hides the joint.
  cairo_curve_to(cr, 14, 0, w - 14, 0, w - 14, h * 0.44);
  cairo_close_path(cr);
  VerticalGradient(cr, 10, h * 0.44, Hex(0x8a5a30), Hex(0x5a3418));
  cairo_fill_preserve(cr);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (double sx : {14 + (w - 28) * 0.16, 14 + (w - 28) * 0.84}) {
    cairo_rectangle(cr, sx - 7, h * 0.1, 14, h * 0.34);
    SetColor(cr, kGold);
    cairo_fill(cr);
  }
  RoundRect(cr, w / 2 - 16, h * 0.36, 32, 36, 5);
  FillOutlined(cr, kGold, 3);
  // The round hole and the slot form one path and one fill. Both run the same way round, so
  // cairo's default winding rule keeps their overlap filled.
  cairo_arc(cr, w / 2, h * 0.36 + 14, 5, 0, 2 * M_PI);
  cairo_rectangle(cr, w / 2 - 2.5, h * 0.36 + 14, 5, 12);
  SetColor(cr, kNight);
  cairo_fill(cr);
}

void PaintCoin(cairo_t* cr, const Cell& cell) {
  const double s = std::min(cell.width, cell.height);
  cairo_arc(cr, s / 2, s / 2, s / 2 - 2, 0, 2 * M_PI);
  FillOutlined(cr, kGoldDeep, 2);
  // The bright face is smaller and shifted one unit up and left, leaving a thicker dark rim at the
  // lower right: with s = 40 the rim is 2 wide on the left and 4 on the right.
  cairo_arc(cr, s / 2 - 1, s / 2 - 1, s / 2 - 5, 0, 2 * M_PI);
  SetColor(cr, kGold);
  cairo_fill(cr);
  StarPath(cr, s / 2 - 1, s / 2 - 1, s * 0.24, s * 0.1, 5);
  SetColor(cr, Hex(0xfff0a0));
  cairo_fill(cr);
}

// Rarity colours as the game names items: plain, [MAGIC], [RARE], [HERO], [LEGEND].
const unsigned kRarity[] = {0x8a807a, 0x00d8ff, 0xff5e00, 0xffe400, 0xff2020};

void PaintRarityFrame(cairo_t* cr, const Cell& cell) {
  // The clamp keeps the index inside the five rarity colours; the same number also drives the
  // glow, rim width and gem size below.
  const int s = std::clamp(cell.IntArg(0), 0, 4);
  const double w = cell.width, h = cell.height;
  Rgb c = Hex(kRarity[s]);
  RoundRect(cr, 3, 3, w - 6, h - 6, 9);
  SetColor(cr, Hex(0x161210), 0.85);
  cairo_fill(cr);
  // Plain items get no glow; the strength then climbs from 0.24 at 1 to 0.42 at 4.
  if (s > 0) RadialGlow(cr, w / 2, h / 2, w * 0.55, c, 0.18 + 0.06 * s);
  // The fill above used up the path, so it is built again. The rim has to wait until after the
  // glow, which would otherwise tint it.
  RoundRect(cr, 3, 3, w - 6, h - 6, 9);
  SetColor(cr, c);
  cairo_set_line_width(cr, 2.5 + s * 0.5);
  cairo_stroke(cr);
  // Higher rarity, more ornament: corner gems from MAGIC up, a crest for LEGEND.
  if (s >= 1)
    for (double x : {7.0, w - 7})
      for (double y : {7.0, h - 7}) {
        // Gem radii grow from 2.6 to 4.4, which with the outline still fits the 7 units to the
        // cell's edge.
        cairo_arc(cr, x, y, 2 + s * 0.6, 0, 2 * M_PI);
        FillOutlined(cr, Lighter(c, 0.3), 1.5);
      }
  if (s == 4) {
    StarPath(cr, w / 2, 5, 6, 2.5, 5);
    FillOutlined(cr, kGold, 1.5);
  }
}

// Leather, Bronze (Silk for capes), Iron, Steel, Dragon.
Rgb Material(const std::string& kind, int m) {
  // Neither list checks m, so callers must pass 0 to 4, as PaintEquipment does by clamping. Every
  // kind other than "cape" uses the metal list.
  if (kind == "cape") {
    const unsigned cloth[] = {0x7a5030, 0xc8b8e8, 0x5a6a7a, 0x2c5a9e, 0xb3262a};
    return Hex(cloth[m]);
  }
  const unsigned metal[] = {0x8a5a32, 0xc0803a, 0x7a8088, 0xc8d4e0, 0xb8282a};
  return Hex(metal[m]);
}

void PaintEquipment(cairo_t* cr, const Cell& cell) {
  // The kind does double duty: it chooses the material list and is also the icon's name.
  const std::string& kind = cell.Arg(0);
  const int m = std::clamp(cell.IntArg(1), 0, 4);
  const double s = std::min(cell.width, cell.height);
  Rgb tint = Material(kind, m);
  if (m == 4) RadialGlow(cr, s / 2, s / 2, s * 0.48, Hex(0xff6030), 0.35);
  DrawIcon(cr, kind, s / 2, s / 2, s * 0.74, &tint);
  if (m == 4) {
    // Dragon pieces wear a small horn.
    cairo_move_to(cr, s * 0.66, s * 0.22);
    cairo_line_to(cr, s * 0.82, s * 0.06);
    cairo_line_to(cr, s * 0.74, s * 0.28);
    cairo_close_path(cr);
    FillOutlined(cr, kParchment, 1.5);
  }
}

// A tint of 0 means no tint at all, so pure black cannot be asked for here; 0x010101 would be the
// nearest.
struct ShopIcon {
  const char* id;
  const char* icon;
  unsigned tint;
};

const ShopIcon kShopIcons[] = {
    {"hp_potion", "potion", 0xc0202a},
    {"mp_potion", "potion", 0x2f6fd0},
    {"bomb", "bomb", 0},
    {"scroll", "scroll", 0},
    {"reviver", "ankh", 0},
    {"sacred_box", "chest", 0x5a3a8a},
    {"key", "key", 0},
    {"shield", "shield", 0x2c5a9e},
    {"sword", "sword", 0},
    {"gem", "gem", 0x3ad0c8},
    {"map", "map", 0},
    {"gold", "coins", 0},
    {"lantern", "lantern", 0},
    {"hourglass", "hourglass", 0},
    {"skull", "skull", 0},
    {"coming_soon", "question", 0},
};

void Tile(cairo_t* cr, double w, double h, Rgb rim) {
  RoundRect(cr, 3, 3, w - 6, h - 6, 14);
  VerticalGradient(cr, 3, h - 3, Hex(0x3a2e28), Hex(0x1e1714));
  cairo_fill_preserve(cr);
  SetColor(cr, rim);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

void PaintIcon(cairo_t* cr, const Cell& cell) {
  const double w = cell.width, h = cell.height;
  const ShopIcon& good = RowWithId(kShopIcons, cell.Arg(0));
  Tile(cr, w, h, kGoldDeep);
  Rgb tint = Hex(good.tint);
  // The glow has to fall between the tile and the chest, while the question mark further down goes
  // over the chest.
  if (std::string(good.id) == "sacred_box") RadialGlow(cr, w / 2, h / 2, w * 0.5, kViolet, 0.6);
  DrawIcon(cr, good.icon, w / 2, h / 2, w * 0.66, good.tint ? &tint : nullptr);
  if (std::string(good.id) == "sacred_box") DrawIcon(cr, "question", w / 2, h * 0.42, w * 0.3);
  if (std::string(good.id) == "coming_soon") {
    TextStyle t;
    t.size = 14;
    t.outline = 1;
    FitText(cr, "SOON", 0, h * 0.74, w, h * 0.18, t);
  }
}

// The mark is a short caption over the icon. PaintSkill reads its first character without a null
// check, so each row must hold a string.
struct Skill {
  const char* id;
  const char* icon;
  unsigned colour;
  const char* mark;
};

const Skill kSkills[] = {
    {"rush", "sword", 0xa3262a, ""},        {"ambush", "claws", 0x6a1a3a, ""},
    {"focus_strike", "eye", 0xb07a1a, ""},  {"focus_aura", "flame", 0xb05a1a, ""},
    {"chakra", "lotus", 0x2a7a5a, ""},      {"beating", "fist", 0x8a3a1a, ""},
    {"rapine", "coins", 0x6a5a1a, ""},      {"clocking", "mask", 0x2a2a4a, ""},
    {"shadow", "shadow", 0x3a2a5a, ""},     {"thunderball", "bolt", 0x5a4aa0, ""},
    {"iceball", "snowflake", 0x2a6aa0, ""}, {"meteo", "meteor", 0x8a2a10, ""},
    {"fury1", "flame", 0xb05a1a, "I"},      {"fury2", "flame", 0xa3262a, "II"},
    {"fury3", "flame", 0x6a1a8a, "III"},
};

void PaintSkill(cairo_t* cr, const Cell& cell) {
  const Skill& skill = RowWithId(kSkills, cell.Arg(0));
  const bool down = cell.Arg(1) == "down";
  const double w = cell.width, h = cell.height;
  Rgb body = Hex(skill.colour);
  RoundRect(cr, 3, 3, w - 6, h - 6, 14);
  VerticalGradient(cr, 3, h - 3, down ? Darker(body, 0.5) : Lighter(body, 0.1),
                   down ? Darker(body, 0.7) : Darker(body, 0.35));
  cairo_fill_preserve(cr);
  SetColor(cr, down ? Hex(0x6a6058) : kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The icon and mark go into a group of their own, so that they fade as one picture and
  // overlapping shapes do not show through each other. The tile is already painted and keeps full
  // strength. This push must stay paired with the pop below, under the same flag.
  if (down) cairo_push_group(cr);
  DrawIcon(cr, skill.icon, w / 2, h / 2, w * 0.66);
  if (skill.mark[0]) {
    TextStyle t;
    t.size = 20;
    t.outline = 2;
    t.fill = kGold;
    FitText(cr, skill.mark, w * 0.5, h * 0.62, w * 0.45, h * 0.3, t);
  }
  if (down) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.45);
  }
}

// Unlike in ShopIcon, the tint is always applied, so 0 here would paint the icon black.
struct Status {
  const char* id;
  const char* icon;
  unsigned tint;
  unsigned back;
};

const Status kStatus[] = {
    {"bleeding", "drop", 0xd02020, 0x3a0a0a},
    {"poison", "drop", 0x5ad03a, 0x0e2a0a},
    {"healing", "plus", 0x6ae08a, 0x0a2a1a},
    {"fainting", "swirl", 0xffe04a, 0x2a2a0a},
    {"hiding", "mask", 0x2a2a3a, 0x1a1a2a},
    {"shield", "shield", 0x2c5a9e, 0x0a1a2a},
    {"attack_down", "arrow_down", 0xd04030, 0x2a0a0a},
};

void PaintStatusIcon(cairo_t* cr, const Cell& cell) {
  const Status& status = RowWithId(kStatus, cell.Arg(0));
  const double s = std::min(cell.width, cell.height);
  RoundRect(cr, 1, 1, s - 2, s - 2, 6);
  SetColor(cr, Hex(status.back));
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  Rgb tint = Hex(status.tint);
  DrawIcon(cr, status.icon, s / 2, s / 2, s * 0.8, &tint);
}

// Pip positions on a face, in thirds of the face.
void Pips(cairo_t* cr, int n, double x, double y, double size) {
  for (int i = 0; i < 9; ++i) {
    if (!PipAt(n, i)) continue;
    // The index runs row by row over a 3 by 3 grid, with column i % 3 and row i / 3 in whole
    // numbers. Index 5 is column 2, row 1, which lands at 0.78 across and 0.50 down.
    double px = x + size * (0.22 + 0.28 * (i % 3));
    double py = y + size * (0.22 + 0.28 * (i / 3));
    cairo_arc(cr, px, py, size * (n == 1 ? 0.13 : 0.09), 0, 2 * M_PI);
    SetColor(cr, n == 1 ? kBlood : kNight);
    cairo_fill(cr);
  }
}

void DieFace(cairo_t* cr, int pips, double x, double y, double size) {
  // This darker slab reaches the full size while the pale face stops at 0.92, so a strip of 0.08
  // shows below as the die's thickness.
  RoundRect(cr, x, y + size * 0.06, size, size * 0.94, size * 0.2);
  SetColor(cr, Hex(0xb8ad9a));
  cairo_fill(cr);
  RoundRect(cr, x, y, size, size * 0.92, size * 0.2);
  SetColor(cr, Hex(0xf6efe0));
  cairo_fill_preserve(cr);
  SetColor(cr, kNight);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // Lifting the pips by 0.03 puts the middle row at 0.47, close to the pale face's own centre at
  // 0.46.
  Pips(cr, pips, x, y - size * 0.03, size);
}

void PaintDie(cairo_t* cr, const Cell& cell) {
  const double s = std::min(cell.width, cell.height);
  // The number is a pip count for "face" and a frame number otherwise. Frames must not be
  // negative, since the remainder below would then give a face below 1.
  const int n = cell.IntArg(1);
  if (cell.Arg(0) == "face") {
    DieFace(cr, std::clamp(n, 1, 6), s * 0.1, s * 0.1, s * 0.8);
    return;
  }
  // Rolling: the die tumbles a sixth of a turn per frame, smeared along its path.
  for (int ghost = 3; ghost >= 0; --ghost) {
    // The group also saves the transform and its pop restores it, so the rotations do not add up
    // from one ghost to the next. Counting down leaves the strongest copy on top.
    cairo_push_group(cr);
    cairo_translate(cr, s / 2, s / 2);
    // Each ghost trails the next by 14 degrees: frame 1 draws 18, 32, 46 and finally 60. Six
    // frames make a full turn, so frame 6 matches frame 0.
    cairo_rotate(cr, (n * 60 - ghost * 14) * M_PI / 180);
    cairo_translate(cr, -s / 2, -s / 2);
    // At 0.68 of the cell the half diagonal is about 0.48, so the die's corners stay inside the
    // cell at every angle.
    DieFace(cr, (n + ghost) % 6 + 1, s * 0.16, s * 0.16, s * 0.68);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, ghost == 0 ? 0.8 : 0.22);
  }
}

struct ReelSymbol {
  const char* id;
  const char* icon;
  unsigned card;
};

const ReelSymbol kReels[] = {
    {"hero", "hero_emblem", 0x2c4a7a},  {"monster", "monster_face", 0x6a1a1a},
    {"gold", "coins", 0x6a5018},        {"beer", "mug", 0x5a3a18},
    {"barbecue", "meat", 0x6a2a10},     {"kiss", "lips", 0x7a1a4a},
    {"stranger", "stranger", 0x2a2a3a},
};

void PaintReel(cairo_t* cr, const Cell& cell) {
  const ReelSymbol& symbol = RowWithId(kReels, cell.Arg(0));
  const double w = cell.width, h = cell.height;
  // The drum the cards are painted on: the strip shows no gaps while it turns.
  cairo_rectangle(cr, 0, 0, w, h);
  VerticalGradient(cr, 0, h, Hex(0x241c18), Hex(0x16110e));
  cairo_fill(cr);
  // The card is inset with rounded corners, so the drum colour stays visible around it.
  RoundRect(cr, 3, 3, w - 6, h - 6, 12);
  Rgb card = Hex(symbol.card);
  VerticalGradient(cr, 3, h - 3, Lighter(card, 0.1), Darker(card, 0.4));
  cairo_fill_preserve(cr);
  SetColor(cr, kGold);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  DrawIcon(cr, symbol.icon, w / 2, h / 2, w * 0.74);
}

}  // namespace

// These keys are the names painters are looked up by. They must differ from those other units
// register, because a later assignment to the same key replaces the earlier painter.
void AddLootPainters(PainterTable& table) {
  table["treasure"] = PaintTreasure;
  table["chest"] = PaintChest;
  table["coin"] = PaintCoin;
  table["rarity_frame"] = PaintRarityFrame;
  table["equipment"] = PaintEquipment;
  table["icon"] = PaintIcon;
  table["skill"] = PaintSkill;
  table["status_icon"] = PaintStatusIcon;
  table["die"] = PaintDie;
  table["reel"] = PaintReel;
}

}  // namespace dd::forge
