/*
 * Checks the rules for lasting effects in a battle: laying bleeding, poison, fainting and lowered
 * ATK on the monster, then ticking them turn by turn, along with the hero's healing and hiding.
 * Laying functions test their conditions and write values and turn counts into the monster; the
 * tick and plan functions later consume those counts. Both sides work on the same battle, hero and
 * monster objects, so the tests set the fields directly, call one rule and read the fields back.
 * Random outcomes come from scripted draws.
 */
#include <gtest/gtest.h>

#include "battle/status_rules.h"

namespace dd {
namespace {

// A living monster with equal current and original ATK, and level 1 in every skill. Tests
// overwrite only the fields that their case depends on.
struct Fixture {
  Info info;
  BattleState battle;
  CombatHero hero;
  MonsterStats monster;
  Fixture() {
    for (auto& row : info.skillLv)
      for (int& s : row) s = 1;
    hero.hp = 200;
    monster.hp = 1000;
    monster.atk = 100;
    monster.kind = 1;
    battle.monsterOrigAtk = 100;
  }
  // The context points at this fixture's info, so a level changed beforehand is the one the rule
  // reads, and the context must not outlive the fixture.
  AttackContext Who(int character) { return {character, &info}; }
};

// Each refused row breaks one condition of the level 1 row. The damage per turn is a twentieth of
// the monster's HP at that moment with the fraction dropped: 239 / 20 = 11.95 gives 11. The turns
// grow with the Rush level, from 1 at level 1 to 4 at level 10, and a level of 0 counts as one
// turn.
TEST(Bleeding, LaidByALandedRushOfTheWarriorOnALivingMonster) {
  struct {
    const char* name;
    int character;
    int attackType;
    int attackResult;
    int hp;
    int rushLevel;
    bool laid;
    int perTurn;
    int turns;
  } cases[] = {
      {"level 1", kWarrior, 1, kHeroHit, 1000, 1, true, 50, 1},
      {"level 7, odd HP", kWarrior, 1, kHeroHit, 239, 7, true, 11, 3},
      {"level 10", kWarrior, 1, kHeroHit, 1000, 10, true, 50, 4},
      {"level out of range", kWarrior, 1, kHeroHit, 1000, 0, true, 50, 1},
      {"missed", kWarrior, 1, kHeroMissed, 1000, 1, false, 0, 0},
      {"plain attack", kWarrior, 0, kHeroHit, 1000, 1, false, 0, 0},
      {"not the warrior", kNinja, 1, kHeroHit, 1000, 1, false, 0, 0},
      {"dead monster", kWarrior, 1, kHeroHit, 0, 1, false, 0, 0},
  };
  for (auto c : cases) {
    Fixture f;
    f.info.skillLv[kWarrior][0] = c.rushLevel;
    f.battle.attackType = c.attackType;
    f.battle.attackResult = c.attackResult;
    f.monster.hp = c.hp;
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayBleeding(f.battle, f.Who(c.character), f.monster), c.laid);
    EXPECT_EQ(f.monster.bleedPerTurn, c.perTurn);
    EXPECT_EQ(f.monster.bleedTurns, c.turns);
  }
}

// The roll r is the draw plus 1 and must be below the poison value: against 150, a draw of 148
// gives 149 and succeeds, while 149 gives 150 and fails. A value of 1 can therefore not succeed.
TEST(Poison, ChanceOutOf199AndReplacesTheOldOne) {
  struct {
    int poison;
    long draw;
    int hp;
    bool laid;
    std::size_t draws;
  } cases[] = {
      {150, 148, 10, true, 1},                                                  // r = 149
      {150, 149, 10, false, 1}, {200, 198, 10, true, 1}, {1, 0, 10, false, 1},  // r is at least 1
      {0, 0, 10, false, 0},     {150, 0, 0, false, 0},
  };
  for (auto c : cases) {
    Fixture f;
    f.hero.poison = c.poison;
    f.monster.hp = c.hp;
    // An older, weaker poison with one turn left. Success overwrites both fields with the new
    // value and 4 turns, without adding them up; failure leaves the old poison running.
    f.monster.poisonPerTurn = 3;
    f.monster.poisonTurns = 1;
    ScriptedRng rng({c.draw});
    EXPECT_EQ(LayPoison(rng, f.hero, f.monster), c.laid) << c.poison << "/" << c.draw;
    // Without a poison value or with a dead monster no draw is taken, so the random sequence does
    // not move on.
    EXPECT_EQ(rng.Used(), c.draws);
    EXPECT_EQ(f.monster.poisonPerTurn, c.laid ? c.poison : 3);
    EXPECT_EQ(f.monster.poisonTurns, c.laid ? 4 : 1);
  }
}

// Equipment counts on plain attacks alone and needs a living monster, while Beating rolls even on
// a dead one. Beating succeeds for r up to 49. ThunderBall gains a second turn at level 6, but a
// draw of 44 that still succeeds at level 5 fails there.
TEST(Fainting, EquipmentOnPlainAttacksAndTheTwoFaintingSkills) {
  struct {
    const char* name;
    int character;
    int attackType;
    int fainting;
    int skillLevel;
    int hp;
    long draw;
    bool laid;
    int turns;
    std::size_t draws;
  } cases[] = {
      {"equipment, r below", kWarrior, 0, 10, 1, 100, 8, true, 1, 1},  // r = 9
      {"equipment, r equal", kWarrior, 0, 10, 1, 100, 9, false, 0, 1},
      {"equipment on a skill", kWarrior, 1, 10, 1, 100, 0, false, 0, 0},
      {"equipment, dead monster", kWarrior, 0, 10, 1, 0, 0, false, 0, 0},
      {"Beating", kMonk, 3, 0, 1, 100, 48, true, 1, 1},
      {"Beating fails", kMonk, 3, 0, 1, 100, 49, false, 0, 1},
      {"Beating on a corpse", kMonk, 3, 0, 1, 0, 0, true, 1, 1},
      {"ThunderBall low", kMage, 1, 0, 5, 100, 44, true, 1, 1},
      {"ThunderBall high", kMage, 1, 0, 6, 100, 43, true, 2, 1},
      {"ThunderBall fails", kMage, 1, 0, 6, 100, 44, false, 0, 1},
      {"mage plain, no equipment", kMage, 0, 0, 1, 100, 0, false, 0, 0},
      {"monk plain with equipment", kMonk, 0, 300, 1, 100, 199, true, 1, 1},
  };
  for (auto c : cases) {
    Fixture f;
    // Both fainting skills get the level of the row; the character and attack type decide which of
    // them is read.
    f.info.skillLv[kMonk][2] = c.skillLevel;
    f.info.skillLv[kMage][0] = c.skillLevel;
    f.battle.attackType = c.attackType;
    f.hero.fainting = c.fainting;
    f.monster.hp = c.hp;
    ScriptedRng rng({c.draw});
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayFainting(rng, f.battle, f.Who(c.character), f.hero, f.monster), c.laid);
    // The flag and the turn count are set together, and a failed attempt must leave both at their
    // initial values.
    EXPECT_EQ(f.monster.fainted, c.laid);
    EXPECT_EQ(f.monster.faintTurns, c.turns);
    EXPECT_EQ(rng.Used(), c.draws);
  }
}

// Level 1 keeps 80 percent of the ATK and each further level takes 4 points more, so level 8 keeps
// 52 percent. For 37 at level 10 that is 16.28, cut to 16. Levels outside 1 to 10 leave the ATK
// alone.
TEST(AttackDown, CutByLevelAndOnlyOnceAtATime) {
  struct {
    int level;
    int atk;
    int want;
  } cuts[] = {{1, 100, 80}, {2, 100, 76},  {8, 100, 52},  {10, 100, 43},
              {10, 37, 16}, {0, 100, 100}, {11, 100, 100}};
  for (auto c : cuts) EXPECT_EQ(LoweredAttack(c.atk, c.level), c.want) << c.level;

  Fixture f;
  f.info.skillLv[kMage][1] = 10;
  // The attack result keeps its initial value, which the rule accepts as a landed hit.
  f.battle.attackType = 2;
  EXPECT_TRUE(LayAttackDown(f.battle, f.Who(kMage), f.monster));
  EXPECT_EQ(f.monster.atk, 43);
  // A second cut during the first would lower the already lowered 43 again, so the call is refused
  // and the ATK stays.
  EXPECT_FALSE(LayAttackDown(f.battle, f.Who(kMage), f.monster)) << "still running";
  // The effect covers four ticks: three return false with the ATK still at 43, and the fourth
  // returns true and restores 100. After that a tick has nothing to do and a new cut may be laid.
  for (int turn = 1; turn <= 3; ++turn) EXPECT_FALSE(TickAttackDown(f.battle, f.monster));
  EXPECT_EQ(f.monster.atk, 43);
  EXPECT_TRUE(TickAttackDown(f.battle, f.monster));
  EXPECT_EQ(f.monster.atk, 100);
  EXPECT_FALSE(TickAttackDown(f.battle, f.monster));
  EXPECT_TRUE(LayAttackDown(f.battle, f.Who(kMage), f.monster));
}

// Every ATK a monster can have, lowered at skill levels 1 to 10. The cut is taken in doubles,
// so the round factors that land on a whole number in exact arithmetic (25 at level 10 is 11)
// fall a hair short and truncate one lower.
TEST(AttackDown, EveryMonsterAttackAtEverySkillLevel) {
  // The shortfall depends on the ATK as well as the level. At level 10, 200 gives 87 where exact
  // arithmetic says 88, yet 250 gives its full 110. Integer arithmetic, or another order of the
  // floating-point operations, can therefore change single entries of this table.
  struct {
    int atk;
    int lowered[10];
  } rows[] = {{4, {3, 3, 2, 2, 2, 2, 2, 2, 1, 1}},
              {5, {4, 3, 3, 3, 3, 3, 2, 2, 2, 2}},
              {6, {4, 4, 4, 4, 3, 3, 3, 3, 2, 2}},
              {7, {5, 5, 5, 4, 4, 4, 3, 3, 3, 3}},
              {8, {6, 6, 5, 5, 5, 4, 4, 4, 3, 3}},
              {13, {10, 9, 9, 8, 8, 7, 7, 6, 6, 5}},
              {15, {12, 11, 10, 10, 9, 9, 8, 7, 7, 6}},
              {18, {14, 13, 12, 12, 11, 10, 10, 9, 8, 7}},
              {20, {16, 15, 14, 13, 12, 12, 11, 10, 9, 8}},
              {22, {17, 16, 15, 14, 14, 13, 12, 11, 10, 9}},
              {23, {18, 17, 16, 15, 14, 13, 12, 11, 11, 10}},
              {24, {19, 18, 17, 16, 15, 14, 13, 12, 11, 10}},
              {25, {20, 19, 18, 17, 16, 15, 14, 13, 12, 10}},
              {27, {21, 20, 19, 18, 17, 16, 15, 14, 12, 11}},
              {32, {25, 24, 23, 21, 20, 19, 17, 16, 15, 14}},
              {33, {26, 25, 23, 22, 21, 19, 18, 17, 15, 14}},
              {34, {27, 25, 24, 23, 21, 20, 19, 17, 16, 14}},
              {35, {28, 26, 25, 23, 22, 21, 19, 18, 16, 15}},
              {36, {28, 27, 25, 24, 23, 21, 20, 18, 17, 15}},
              {37, {29, 28, 26, 25, 23, 22, 20, 19, 17, 16}},
              {38, {30, 28, 27, 25, 24, 22, 21, 19, 18, 16}},
              {40, {32, 30, 28, 27, 25, 24, 22, 20, 19, 17}},
              {41, {32, 31, 29, 27, 26, 24, 22, 21, 19, 18}},
              {42, {33, 31, 30, 28, 26, 25, 23, 21, 20, 18}},
              {43, {34, 32, 30, 29, 27, 25, 24, 22, 20, 18}},
              {45, {36, 34, 32, 30, 28, 27, 25, 23, 21, 19}},
              {47, {37, 35, 33, 31, 30, 28, 26, 24, 22, 20}},
              {49, {39, 37, 35, 33, 31, 29, 27, 25, 23, 21}},
              {50, {40, 38, 36, 34, 32, 30, 28, 26, 24, 21}},
              {52, {41, 39, 37, 35, 33, 31, 29, 27, 24, 22}},
              {54, {43, 41, 38, 36, 34, 32, 30, 28, 25, 23}},
              {60, {48, 45, 43, 40, 38, 36, 33, 31, 28, 26}},
              {62, {49, 47, 44, 42, 39, 37, 34, 32, 29, 27}},
              {64, {51, 48, 46, 43, 40, 38, 35, 33, 30, 28}},
              {91, {72, 69, 65, 61, 58, 54, 50, 47, 43, 40}},
              {92, {73, 69, 66, 62, 58, 55, 51, 47, 44, 40}},
              {93, {74, 70, 66, 63, 59, 55, 52, 48, 44, 40}},
              {95, {76, 72, 68, 64, 60, 57, 53, 49, 45, 41}},
              {97, {77, 73, 69, 65, 62, 58, 54, 50, 46, 42}},
              {99, {79, 75, 71, 67, 63, 59, 55, 51, 47, 43}},
              {110, {88, 83, 79, 74, 70, 66, 61, 57, 52, 48}},
              {111, {88, 84, 79, 75, 71, 66, 62, 57, 53, 48}},
              {112, {89, 85, 80, 76, 71, 67, 62, 58, 53, 49}},
              {113, {90, 85, 81, 76, 72, 67, 63, 58, 54, 49}},
              {114, {91, 86, 82, 77, 72, 68, 63, 59, 54, 50}},
              {115, {92, 87, 82, 78, 73, 69, 64, 59, 55, 50}},
              {117, {93, 88, 84, 79, 74, 70, 65, 60, 56, 51}},
              {119, {95, 90, 85, 80, 76, 71, 66, 61, 57, 52}},
              {130, {104, 98, 93, 88, 83, 78, 72, 67, 62, 57}},
              {131, {104, 99, 94, 89, 83, 78, 73, 68, 62, 57}},
              {132, {105, 100, 95, 89, 84, 79, 73, 68, 63, 58}},
              {133, {106, 101, 95, 90, 85, 79, 74, 69, 63, 58}},
              {134, {107, 101, 96, 91, 85, 80, 75, 69, 64, 58}},
              {135, {108, 102, 97, 91, 86, 81, 75, 70, 64, 59}},
              {137, {109, 104, 98, 93, 87, 82, 76, 71, 65, 60}},
              {139, {111, 105, 100, 94, 88, 83, 77, 72, 66, 61}},
              {150, {120, 114, 108, 102, 96, 90, 84, 78, 72, 65}},
              {152, {121, 115, 109, 103, 97, 91, 85, 79, 72, 66}},
              {154, {123, 117, 110, 104, 98, 92, 86, 80, 73, 67}},
              {161, {128, 122, 115, 109, 103, 96, 90, 83, 77, 70}},
              {162, {129, 123, 116, 110, 103, 97, 90, 84, 77, 71}},
              {163, {130, 123, 117, 110, 104, 97, 91, 84, 78, 71}},
              {165, {132, 125, 118, 112, 105, 99, 92, 85, 79, 72}},
              {167, {133, 126, 120, 113, 106, 100, 93, 86, 80, 73}},
              {169, {135, 128, 121, 114, 108, 101, 94, 87, 81, 74}},
              {170, {136, 129, 122, 115, 108, 102, 95, 88, 81, 74}},
              {172, {137, 130, 123, 116, 110, 103, 96, 89, 82, 75}},
              {174, {139, 132, 125, 118, 111, 104, 97, 90, 83, 76}},
              {181, {144, 137, 130, 123, 115, 108, 101, 94, 86, 79}},
              {182, {145, 138, 131, 123, 116, 109, 101, 94, 87, 80}},
              {183, {146, 139, 131, 124, 117, 109, 102, 95, 87, 80}},
              {185, {148, 140, 133, 125, 118, 111, 103, 96, 88, 81}},
              {187, {149, 142, 134, 127, 119, 112, 104, 97, 89, 82}},
              {189, {151, 143, 136, 128, 120, 113, 105, 98, 90, 83}},
              {200, {160, 152, 144, 136, 128, 120, 112, 104, 96, 87}},
              {202, {161, 153, 145, 137, 129, 121, 113, 105, 96, 88}},
              {204, {163, 155, 146, 138, 130, 122, 114, 106, 97, 89}},
              {241, {192, 183, 173, 163, 154, 144, 134, 125, 115, 106}},
              {242, {193, 183, 174, 164, 154, 145, 135, 125, 116, 106}},
              {243, {194, 184, 174, 165, 155, 145, 136, 126, 116, 106}},
              {250, {200, 190, 180, 170, 160, 150, 140, 130, 120, 110}},
              {260, {208, 197, 187, 176, 166, 156, 145, 135, 124, 114}},
              {270, {216, 205, 194, 183, 172, 162, 151, 140, 129, 118}},
              {275, {220, 209, 198, 187, 176, 165, 154, 143, 132, 120}},
              {277, {221, 210, 199, 188, 177, 166, 155, 144, 132, 121}},
              {279, {223, 212, 200, 189, 178, 167, 156, 145, 133, 122}},
              {345, {276, 262, 248, 234, 220, 207, 193, 179, 165, 151}},
              {355, {284, 269, 255, 241, 227, 213, 198, 184, 170, 156}},
              {365, {292, 277, 262, 248, 233, 219, 204, 189, 175, 160}}};
  for (const auto& row : rows) {
    for (int level = 1; level <= 10; ++level) {
      // Levels count from 1 and the array from 0, hence the shift by one.
      EXPECT_EQ(LoweredAttack(row.atk, level), row.lowered[level - 1])
          << "ATK " << row.atk << " level " << level;
    }
  }
}

// Each row misses exactly one of the four conditions: the character, the attack type, the landed
// hit or the living monster. The ATK has to stay untouched in all of them.
TEST(AttackDown, NeedsALandedIceBallOfTheMageOnALivingMonster) {
  struct {
    int character, attackType, attackResult, hp;
  } refused[] = {{kMonk, 2, kHeroHit, 10},
                 {kMage, 1, kHeroHit, 10},
                 {kMage, 2, kHeroMissed, 10},
                 {kMage, 2, kHeroHit, 0}};
  for (auto c : refused) {
    Fixture f;
    f.battle.attackType = c.attackType;
    f.battle.attackResult = c.attackResult;
    f.monster.hp = c.hp;
    EXPECT_FALSE(LayAttackDown(f.battle, f.Who(c.character), f.monster));
    EXPECT_EQ(f.monster.atk, 100);
  }
}

// Bleeding takes 30 HP down to 10 and poison then to -5; HP is not held at 0. The kill is reported
// by the tick that crosses the line, and bossKilled comes with it for this monster of kind 4.
TEST(MonsterTicks, BleedingThenPoisonCanKillBeforeTheAttack) {
  Fixture f;
  f.monster.hp = 30;
  f.monster.kind = 4;
  f.monster.bleedPerTurn = 20;
  f.monster.bleedTurns = 2;
  f.monster.poisonPerTurn = 15;
  f.monster.poisonTurns = 1;
  // The plan is made before the ticks, while the monster still has 30 HP, so it announces an
  // attack although poison will kill first. The caller has to look at the killed results as well.
  MonsterTurnPlan plan = PlanMonsterTurn(f.hero, f.monster);
  EXPECT_TRUE(plan.attacks);
  EXPECT_EQ(plan.bleedWeight, 1);
  EXPECT_EQ(plan.poisonWeight, 1);
  TickResult bleed = TickBleeding(f.battle, f.hero, f.monster);
  EXPECT_TRUE(bleed.ticked);
  EXPECT_EQ(bleed.turnsLeft, 1);
  EXPECT_FALSE(bleed.killed);
  TickResult poison = TickPoison(f.battle, f.hero, f.monster);
  EXPECT_EQ(poison.turnsLeft, 0);
  EXPECT_TRUE(poison.killed);
  EXPECT_TRUE(poison.bossKilled);
  EXPECT_EQ(f.monster.hp, -5);
  // The corpse goes on bleeding but dies only once.
  TickResult after = TickBleeding(f.battle, f.hero, f.monster);
  EXPECT_TRUE(after.ticked);
  EXPECT_FALSE(after.killed);
  EXPECT_FALSE(TickBleeding(f.battle, f.hero, f.monster).ticked);
}

// An effect needs both a value and remaining turns. Poison of 0 does not tick and keeps its 3
// turns, so it becomes active as soon as a value is set, as the second half does.
TEST(MonsterTicks, NothingWithoutAValueOrTurnsAndTicksCountDownTheFocusBuff) {
  Fixture f;
  f.monster.poisonPerTurn = 0;
  f.monster.poisonTurns = 3;
  f.monster.bleedPerTurn = 5;
  f.monster.bleedTurns = 0;
  EXPECT_FALSE(TickPoison(f.battle, f.hero, f.monster).ticked);
  EXPECT_FALSE(TickBleeding(f.battle, f.hero, f.monster).ticked);
  EXPECT_EQ(f.monster.poisonTurns, 3);

  f.monster.poisonPerTurn = 10;
  f.hero.buffActive = true;
  f.hero.buffKind = 1;
  // The last step of the focus buff: one monster tick uses it up, and the stored gain is taken
  // back, 80 - 30 = 50.
  f.hero.buffCount = 1;
  f.hero.atk = 80;
  f.battle.buffAtkGain = 30;
  f.battle.focusAura = true;
  TickResult r = TickPoison(f.battle, f.hero, f.monster);
  EXPECT_TRUE(r.buffEnded);
  EXPECT_EQ(f.hero.atk, 50);
  EXPECT_EQ(f.monster.hp, 990);
}

// Planning also uses up a turn of fainting, so it must run once per monster turn. The count
// matters only together with the flag: 3 turns without it neither stop the attack nor count down.
// When the monster has fainted and the hero hides, the skip is reported as fainting and the faint
// turn is still spent.
TEST(MonsterTurn, FaintingAndHidingSkipTheAttack) {
  struct {
    bool fainted;
    int faintTurns;
    int hide;
    bool attacks;
    bool faintSkip;
    int faintAfter;
  } cases[] = {
      {true, 1, 0, false, true, 0},  {true, 2, 0, false, true, 1},   {true, 0, 0, true, false, 0},
      {false, 3, 0, true, false, 3}, {false, 0, 1, false, false, 0}, {true, 1, 2, false, true, 0},
  };
  for (auto c : cases) {
    Fixture f;
    f.monster.fainted = c.fainted;
    f.monster.faintTurns = c.faintTurns;
    f.hero.hideTurns = c.hide;
    MonsterTurnPlan plan = PlanMonsterTurn(f.hero, f.monster);
    EXPECT_EQ(plan.attacks, c.attacks);
    EXPECT_EQ(plan.faintSkip, c.faintSkip);
    EXPECT_EQ(f.monster.faintTurns, c.faintAfter);
  }
}

// 240 + 60 would be 300 and is held at the maximum of 250. The result says whether there is
// healing to show, which is false for a heal value of 0.
TEST(HeroTicks, HealingIsCappedAtTheMaximum) {
  struct {
    int heal, hp, maxHp, after;
    bool shown;
  } cases[] = {{60, 240, 250, 250, true}, {5, 100, 250, 105, true}, {0, 100, 250, 100, false}};
  for (auto c : cases) {
    CombatHero hero;
    hero.heal = c.heal;
    hero.hp = c.hp;
    EXPECT_EQ(TickHealing(hero, c.maxHp), c.shown);
    EXPECT_EQ(hero.hp, c.after);
  }
}

// The tick that brings the count to 0 is the one that reports the reappearance, and a further call
// finds nothing to tick. For the mage the count runs down in the same way, but no reappearance is
// reported.
TEST(HeroTicks, HidingCountsDownAndTheNinjaReappears) {
  CombatHero hero;
  hero.hideTurns = 2;
  HideTick first = TickHiding(hero, kNinja);
  EXPECT_EQ(first.turnsLeft, 1);
  EXPECT_FALSE(first.reappears);
  EXPECT_TRUE(TickHiding(hero, kNinja).reappears);
  EXPECT_FALSE(TickHiding(hero, kNinja).ticked);
  hero.hideTurns = 1;
  HideTick other = TickHiding(hero, kMage);
  EXPECT_TRUE(other.ticked);
  EXPECT_FALSE(other.reappears);
}

// The pauses are planned without a random source: they depend on whether an effect can be laid,
// not on whether its roll succeeds. A failed poison roll thus still has its pause.
TEST(LayingPauses, WeightsFollowWhatCanBeLaid) {
  struct {
    const char* name;
    int character, attackType, attackResult, poison, fainting, hp;
    LayingPauses want;
  } cases[] = {
      {"landed Rush", kWarrior, 1, kHeroHit, 0, 0, 10, {0.1, 0, 0, 0}},
      {"missed Rush", kWarrior, 1, kHeroMissed, 0, 0, 10, {0, 0, 0, 0}},
      {"poison and fainting gear", kNinja, 0, kHeroHit, 5, 5, 10, {0, 1, 1, 0}},
      {"gear on a corpse", kNinja, 0, kHeroHit, 5, 5, 0, {0, 0, 0, 0}},
      {"Beating", kMonk, 3, kHeroMissed, 0, 0, 0, {0, 0, 1, 0}},
      {"ThunderBall", kMage, 1, kHeroHit, 0, 0, 10, {0, 0, 1, 0}},
      {"IceBall", kMage, 2, kHeroHit, 0, 0, 10, {0, 0, 0, 1}},
  };
  for (auto c : cases) {
    BattleState battle;
    battle.attackType = c.attackType;
    battle.attackResult = c.attackResult;
    CombatHero hero;
    hero.poison = c.poison;
    hero.fainting = c.fainting;
    MonsterStats monster;
    monster.hp = c.hp;
    LayingPauses p = PlanLayingPauses(battle, c.character, hero, monster);
    SCOPED_TRACE(c.name);
    // Beating gets its fainting pause even when it missed and the monster is dead, in line with
    // LayFainting, which rolls for Beating on a dead monster too. Equipment loses both of its
    // pauses in that state.
    EXPECT_EQ(p.afterBleeding, c.want.afterBleeding);
    EXPECT_EQ(p.afterPoison, c.want.afterPoison);
    EXPECT_EQ(p.afterFainting, c.want.afterFainting);
    EXPECT_EQ(p.afterAttackDown, c.want.afterAttackDown);
  }
}

}  // namespace
}  // namespace dd
