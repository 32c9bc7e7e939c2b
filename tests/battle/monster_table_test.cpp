#include <gtest/gtest.h>

#include "battle/monster_table.h"

namespace dd {
namespace {

struct StatCase {
  int level, kind, area;
  MonsterBaseStats want;
};

TEST(MonsterTable, CellsIncludingTheIrregularOnes) {
  const StatCase cases[] = {
      {1, 1, 1, {90, 4, 5, 20}},         {1, 3, 1, {70, 5, 2, 20}},
      {1, 4, 3, {340, 15, 9, 21}},       {2, 2, 2, {410, 20, 9, 22}},
      {4, 4, 1, {1200, 60, 16, 22}},     {5, 1, 2, {630, 95, 18, 22}},
      {5, 1, 3, {560, 97, 20, 22}},  // weaker than area 2
      {5, 4, 1, {3600, 110, 18, 31}},    {8, 1, 2, {930, 165, 24, 63}},
      {8, 1, 3, {960, 167, 26, 43}},     {8, 4, 2, {6830, 172, 26, 53}},
      {8, 4, 3, {7860, 174, 28, 53}},    {9, 4, 3, {12000, 204, 30, 59}},
      {10, 2, 3, {8000, 243, 27, 60}},   {10, 4, 1, {80000, 345, 100, 60}},
      {10, 4, 3, {99999, 365, 120, 60}},
  };
  for (const StatCase& c : cases) {
    MonsterBaseStats got = MonsterBaseStatsFor(c.level, c.kind, c.area);
    SCOPED_TRACE(::testing::Message() << c.level << "/" << c.kind << "/" << c.area);
    EXPECT_EQ(got.hp, c.want.hp);
    EXPECT_EQ(got.atk, c.want.atk);
    EXPECT_EQ(got.def, c.want.def);
    EXPECT_EQ(got.luk, c.want.luk);
  }
}

TEST(MonsterTable, UnknownAreaReadsAreaOneAndBadInputGivesNothing) {
  for (int area : {0, 1, 4, -1}) EXPECT_EQ(MonsterBaseStatsFor(3, 2, area).hp, 430) << area;
  for (auto [level, kind] : {std::pair{0, 1}, {11, 1}, {4, 0}, {4, 5}, {1, 7}}) {
    MonsterBaseStats none = MonsterBaseStatsFor(level, kind, 1);
    EXPECT_EQ(none.hp + none.atk + none.def + none.luk, 0) << level << "/" << kind;
  }
}

TEST(MonsterTable, EveryMonsterHasLuckToDrawFrom) {
  for (int level = 1; level <= 10; ++level)
    for (int kind = 1; kind <= 4; ++kind)
      for (int area = 1; area <= 3; ++area)
        EXPECT_GE(MonsterBaseStatsFor(level, kind, area).luk, 1) << level << kind << area;
}

TEST(MonsterTable, FreshMonsterHasNoStatus) {
  MonsterStats m = MakeMonster(2, 3, 2);
  EXPECT_EQ(m.hp, 310);
  EXPECT_EQ(m.kind, 3);
  EXPECT_EQ(m.poisonTurns + m.bleedTurns + m.faintTurns + m.atkDownTurns, 0);
  EXPECT_FALSE(m.fainted);
}

TEST(MonsterKind, DrawsOneToThreeAndTheGoalAlwaysGivesTheBoss) {
  ScriptedRng rng({0, 1, 5, 2});
  EXPECT_EQ(DrawMonsterKind(rng, false), 1);
  EXPECT_EQ(DrawMonsterKind(rng, false), 2);
  EXPECT_EQ(DrawMonsterKind(rng, false), 3);
  EXPECT_EQ(DrawMonsterKind(rng, true), 4);
  // The goal still spends the draw, so the sequence after a boss battle starts is the same.
  EXPECT_EQ(rng.Used(), 4u);
}

TEST(MonsterPicture, CellPerKind) {
  const int cells[5][2] = {{0, 0}, {0, 0}, {256, 0}, {0, 256}, {256, 256}};
  for (int kind = 1; kind <= 4; ++kind) {
    EXPECT_EQ(MonsterCellFor(kind).x, cells[kind][0]);
    EXPECT_EQ(MonsterCellFor(kind).y, cells[kind][1]);
  }
}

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
