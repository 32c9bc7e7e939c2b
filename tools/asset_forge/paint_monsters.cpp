// Forty monsters: four per dungeon level (the fourth is the level's boss), built from a
// handful of body plans in the level's colours. They face left, towards the hero, and stand
// in the left part of their cell, where the battle shows them.

#include <cmath>

#include "canvas.h"
#include "figures.h"
#include "monster_parts.h"
#include "painters.h"

namespace dd::forge {

namespace {

using namespace monster;

using BodyPlan = void (*)(cairo_t*, const Style&);

struct MonsterLook {
  BodyPlan plan;
  unsigned body, accent;
};

// Per level: three monsters and the boss. The boss is drawn larger and crowned.
const MonsterLook kLevels[10][4] = {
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
  const MonsterLook& look = kLevels[level - 1][kind - 1];
  Style style{Hex(look.body), look.accent ? Hex(look.accent) : Lighter(Hex(look.body), 0.4),
              kind == 4};
  cairo_save(cr);
  if (style.boss) {
    // Bosses loom: a dark aura and a larger body standing on the same ground.
    RadialGlow(cr, kX, kGround - 110, 140, level == 10 ? Hex(0xff4a1a) : Hex(0x9a1a3a), 0.45);
    if (look.plan != Dragon) {
      cairo_translate(cr, kX, kGround);
      cairo_scale(cr, 1.08, 1.08);
      cairo_translate(cr, -kX, -kGround);
    }
  }
  look.plan(cr, style);
  cairo_restore(cr);
}

void AddMonsterPainters(PainterTable& table) {
  table["monster"] = PaintMonster;
}

}  // namespace dd::forge
