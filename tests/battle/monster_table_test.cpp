/*
 * Checks the monster data and the small rules that pick a monster, its picture cell, its attack
 * style and its music. The expected stats are written out in full, so a changed number in the
 * table fails with the level, kind and area that differ. Level, kind and area count from 1, and
 * kind 4 is the boss. Other tests cover lookups outside those ranges, the monster built from a
 * cell and the draw that chooses a kind.
 */
#include <gtest/gtest.h>

#include <iterator>

#include "battle/monster_table.h"

namespace dd {
namespace {

// The whole table, level by kind, areas 1 to 3. Its irregular cells are data too: level 5's
// first kind is weaker in area 3 than in area 2, level 8's first kind has LUK 63 in area 2, and
// level 8's boss grows by 1030 and 2060 HP.
struct StatRow {
  int level, kind;
  // Index 0 holds area 1. Each cell lists HP, ATK, DEF and LUK in that order.
  MonsterBaseStats areas[3];
};

TEST(MonsterTable, EveryCellOfEveryLevelKindAndArea) {
  const StatRow rows[] = {
      {1, 1, {{90, 4, 5, 20}, {120, 6, 5, 20}, {130, 7, 6, 21}}},
      {1, 2, {{80, 4, 6, 20}, {110, 6, 6, 20}, {120, 7, 7, 21}}},
      {1, 3, {{70, 5, 2, 20}, {100, 7, 4, 20}, {110, 8, 5, 21}}},
      {1, 4, {{110, 8, 6, 20}, {270, 13, 8, 21}, {340, 15, 9, 21}}},
      {2, 1, {{300, 20, 8, 22}, {330, 22, 10, 22}, {360, 24, 12, 22}}},
      {2, 2, {{380, 18, 7, 22}, {410, 20, 9, 22}, {440, 24, 11, 22}}},
      {2, 3, {{280, 23, 8, 22}, {310, 25, 10, 22}, {340, 27, 12, 22}}},
      {2, 4, {{500, 38, 20, 22}, {660, 40, 22, 22}, {730, 42, 24, 22}}},
      {3, 1, {{400, 33, 12, 22}, {430, 35, 14, 22}, {460, 37, 16, 22}}},
      {3, 2, {{430, 32, 13, 22}, {450, 34, 15, 22}, {480, 36, 17, 22}}},
      {3, 3, {{330, 32, 13, 22}, {350, 34, 15, 22}, {380, 36, 17, 22}}},
      {3, 4, {{800, 50, 14, 22}, {830, 52, 16, 22}, {860, 54, 18, 22}}},
      {4, 1, {{500, 43, 14, 22}, {530, 45, 16, 22}, {560, 47, 18, 22}}},
      {4, 2, {{600, 41, 13, 22}, {630, 42, 15, 22}, {660, 43, 17, 22}}},
      {4, 3, {{400, 45, 14, 22}, {430, 47, 16, 22}, {460, 49, 18, 22}}},
      {4, 4, {{1200, 60, 16, 22}, {1230, 62, 18, 22}, {1260, 64, 20, 22}}},
      {5, 1, {{600, 93, 16, 22}, {630, 95, 18, 22}, {560, 97, 20, 22}}},
      {5, 2, {{700, 91, 15, 22}, {730, 92, 17, 22}, {760, 93, 19, 22}}},
      {5, 3, {{500, 95, 16, 22}, {530, 97, 18, 22}, {560, 99, 20, 22}}},
      {5, 4, {{3600, 110, 18, 31}, {3630, 112, 20, 31}, {3660, 114, 22, 31}}},
      {6, 1, {{700, 113, 18, 23}, {730, 115, 20, 23}, {760, 117, 22, 23}}},
      {6, 2, {{800, 111, 17, 23}, {830, 112, 19, 23}, {860, 113, 21, 23}}},
      {6, 3, {{600, 115, 18, 23}, {630, 117, 20, 23}, {660, 119, 22, 23}}},
      {6, 4, {{4000, 130, 20, 23}, {4030, 132, 22, 23}, {4060, 134, 24, 23}}},
      {7, 1, {{800, 133, 20, 23}, {830, 135, 22, 23}, {860, 137, 24, 23}}},
      {7, 2, {{900, 131, 19, 23}, {930, 132, 21, 23}, {960, 133, 23, 23}}},
      {7, 3, {{700, 135, 20, 23}, {730, 137, 22, 23}, {760, 139, 24, 23}}},
      {7, 4, {{5400, 150, 22, 23}, {5430, 152, 24, 23}, {5460, 154, 26, 23}}},
      {8, 1, {{900, 163, 22, 43}, {930, 165, 24, 63}, {960, 167, 26, 43}}},
      {8, 2, {{1000, 161, 21, 43}, {1030, 162, 23, 43}, {1060, 163, 25, 43}}},
      {8, 3, {{800, 165, 22, 43}, {830, 167, 24, 43}, {860, 169, 26, 43}}},
      {8, 4, {{5800, 170, 24, 53}, {6830, 172, 26, 53}, {7860, 174, 28, 53}}},
      {9, 1, {{1000, 183, 24, 53}, {1030, 185, 26, 53}, {1060, 187, 28, 53}}},
      {9, 2, {{1100, 181, 23, 53}, {1130, 182, 25, 53}, {1160, 183, 27, 53}}},
      {9, 3, {{900, 185, 24, 53}, {930, 187, 26, 53}, {960, 189, 28, 53}}},
      {9, 4, {{10000, 200, 26, 59}, {11000, 202, 28, 59}, {12000, 204, 30, 59}}},
      {10, 1, {{5000, 275, 50, 60}, {5030, 277, 52, 60}, {5060, 279, 54, 60}}},
      {10, 2, {{6000, 241, 23, 60}, {7000, 242, 25, 60}, {8000, 243, 27, 60}}},
      {10, 3, {{7500, 250, 60, 60}, {7700, 260, 62, 60}, {8000, 270, 64, 60}}},
      {10, 4, {{80000, 345, 100, 60}, {90000, 355, 110, 60}, {99999, 365, 120, 60}}},
  };
  // Ten levels by four kinds. The loop below checks only the rows it finds, so without this count
  // a dropped row would go unnoticed. Keep exactly one row for each level and kind.
  ASSERT_EQ(std::size(rows), 40u);
  for (const StatRow& row : rows) {
    for (int area = 1; area <= 3; ++area) {
      const MonsterBaseStats& want = row.areas[area - 1];
      MonsterBaseStats got = MonsterBaseStatsFor(row.level, row.kind, area);
      // Names the failing cell, since the four checks below would otherwise print only the two
      // numbers.
      SCOPED_TRACE(::testing::Message() << row.level << "/" << row.kind << "/" << area);
      EXPECT_EQ(got.hp, want.hp);
      EXPECT_EQ(got.atk, want.atk);
      EXPECT_EQ(got.def, want.def);
      EXPECT_EQ(got.luk, want.luk);
    }
  }
}

// The two kinds of bad input are treated differently: an area outside 1 to 3 falls back to area 1,
// here 430 HP, while a bad level or kind gives all zeros.
TEST(MonsterTable, UnknownAreaReadsAreaOneAndBadInputGivesNothing) {
  for (int area : {0, 1, 4, -1}) EXPECT_EQ(MonsterBaseStatsFor(3, 2, area).hp, 430) << area;
  // Kind needs its own range check. In a flat table of four kinds per level, level 4 kind 5 would
  // land on level 5 kind 1, and level 1 kind 7 on level 2 kind 3, both returning plausible stats.
  for (auto [level, kind] : {std::pair{0, 1}, {11, 1}, {4, 0}, {4, 5}, {1, 7}}) {
    MonsterBaseStats none = MonsterBaseStatsFor(level, kind, 1);
    EXPECT_EQ(none.hp + none.atk + none.def + none.luk, 0) << level << "/" << kind;
  }
}

// LUK is the modulus for the extra damage on an even draw, as in 45 % 31 = 14. A LUK of 0 would
// make that a division by zero, which is undefined in C++, so new cells need at least 1.
TEST(MonsterTable, EveryMonsterHasLuckToDrawFrom) {
  for (int level = 1; level <= 10; ++level)
    for (int kind = 1; kind <= 4; ++kind)
      for (int area = 1; area <= 3; ++area)
        EXPECT_GE(MonsterBaseStatsFor(level, kind, area).luk, 1) << level << kind << area;
}

// The arguments are level, kind and area. 310 HP belongs only to level 2, kind 3, area 2 among the
// likely mix-ups: swapping level and kind would give 450, and area 1 would give 280.
TEST(MonsterTable, FreshMonsterHasNoStatus) {
  MonsterStats m = MakeMonster(2, 3, 2);
  EXPECT_EQ(m.hp, 310);
  EXPECT_EQ(m.kind, 3);
  EXPECT_EQ(m.poisonTurns + m.bleedTurns + m.faintTurns + m.atkDownTurns, 0);
  EXPECT_FALSE(m.fainted);
}

// The kind is the draw modulo 3, plus 1, so 5 gives 2 + 1 = 3. The last draw, 2, would also give
// kind 3, but the goal flag overrides it with 4.
TEST(MonsterKind, DrawsOneToThreeAndTheGoalAlwaysGivesTheBoss) {
  ScriptedRng rng({0, 1, 5, 2});
  EXPECT_EQ(DrawMonsterKind(rng, false), 1);
  EXPECT_EQ(DrawMonsterKind(rng, false), 2);
  EXPECT_EQ(DrawMonsterKind(rng, false), 3);
  EXPECT_EQ(DrawMonsterKind(rng, true), 4);
  // The goal still spends the draw, so the sequence after a boss battle starts is the same.
  EXPECT_EQ(rng.Used(), 4u);
}

// The picture is a two by two grid of cells 256 apart, filled row by row: kind 3 starts the second
// row at (0, 256). Row 0 of the array is padding, so that kind can be the index.
TEST(MonsterPicture, CellPerKind) {
  const int cells[5][2] = {{0, 0}, {0, 0}, {256, 0}, {0, 256}, {256, 256}};
  for (int kind = 1; kind <= 4; ++kind) {
    EXPECT_EQ(MonsterCellFor(kind).x, cells[kind][0]);
    EXPECT_EQ(MonsterCellFor(kind).y, cells[kind][1]);
  }
}

// Both conditions are needed, level 10 and the boss, so each is also tried without the other.
TEST(MonsterPicture, OnlyTheFinalBossBreathesFireAndHasItsMusic) {
  EXPECT_TRUE(UsesFireAttack(10, 4));
  EXPECT_FALSE(UsesFireAttack(10, 3));
  EXPECT_FALSE(UsesFireAttack(9, 4));
  EXPECT_STREQ(BattleMusic(10, true), "bg_final_boss.mp3");
  EXPECT_STREQ(BattleMusic(10, false), "bg_battle02.mp3");
  EXPECT_STREQ(BattleMusic(9, true), "bg_battle02.mp3");
}

}  // namespace
}  // namespace dd
