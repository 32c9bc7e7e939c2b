#include <gtest/gtest.h>

#include "battle/status_rules.h"

namespace dd {
namespace {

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
  AttackContext Who(int character) { return {character, &info}; }
};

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
    f.monster.poisonPerTurn = 3;
    f.monster.poisonTurns = 1;
    ScriptedRng rng({c.draw});
    EXPECT_EQ(LayPoison(rng, f.hero, f.monster), c.laid) << c.poison << "/" << c.draw;
    EXPECT_EQ(rng.Used(), c.draws);
    EXPECT_EQ(f.monster.poisonPerTurn, c.laid ? c.poison : 3);
    EXPECT_EQ(f.monster.poisonTurns, c.laid ? 4 : 1);
  }
}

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
    f.info.skillLv[kMonk][2] = c.skillLevel;
    f.info.skillLv[kMage][0] = c.skillLevel;
    f.battle.attackType = c.attackType;
    f.hero.fainting = c.fainting;
    f.monster.hp = c.hp;
    ScriptedRng rng({c.draw});
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LayFainting(rng, f.battle, f.Who(c.character), f.hero, f.monster), c.laid);
    EXPECT_EQ(f.monster.fainted, c.laid);
    EXPECT_EQ(f.monster.faintTurns, c.turns);
    EXPECT_EQ(rng.Used(), c.draws);
  }
}

TEST(AttackDown, CutByLevelAndOnlyOnceAtATime) {
  struct {
    int level;
    int atk;
    int want;
  } cuts[] = {{1, 100, 80}, {2, 100, 76},  {8, 100, 52},  {10, 100, 44},
              {10, 37, 16}, {0, 100, 100}, {11, 100, 100}};
  for (auto c : cuts) EXPECT_EQ(LoweredAttack(c.atk, c.level), c.want) << c.level;

  Fixture f;
  f.info.skillLv[kMage][1] = 10;
  f.battle.attackType = 2;
  EXPECT_TRUE(LayAttackDown(f.battle, f.Who(kMage), f.monster));
  EXPECT_EQ(f.monster.atk, 44);
  EXPECT_FALSE(LayAttackDown(f.battle, f.Who(kMage), f.monster)) << "still running";
  for (int turn = 1; turn <= 3; ++turn) EXPECT_FALSE(TickAttackDown(f.battle, f.monster));
  EXPECT_EQ(f.monster.atk, 44);
  EXPECT_TRUE(TickAttackDown(f.battle, f.monster));
  EXPECT_EQ(f.monster.atk, 100);
  EXPECT_FALSE(TickAttackDown(f.battle, f.monster));
  EXPECT_TRUE(LayAttackDown(f.battle, f.Who(kMage), f.monster));
}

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

TEST(MonsterTicks, BleedingThenPoisonCanKillBeforeTheAttack) {
  Fixture f;
  f.monster.hp = 30;
  f.monster.kind = 4;
  f.monster.bleedPerTurn = 20;
  f.monster.bleedTurns = 2;
  f.monster.poisonPerTurn = 15;
  f.monster.poisonTurns = 1;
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
  f.hero.buffCount = 1;
  f.hero.atk = 80;
  f.battle.buffAtkGain = 30;
  f.battle.focusAura = true;
  TickResult r = TickPoison(f.battle, f.hero, f.monster);
  EXPECT_TRUE(r.buffEnded);
  EXPECT_EQ(f.hero.atk, 50);
  EXPECT_EQ(f.monster.hp, 990);
}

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
    EXPECT_EQ(p.afterBleeding, c.want.afterBleeding);
    EXPECT_EQ(p.afterPoison, c.want.afterPoison);
    EXPECT_EQ(p.afterFainting, c.want.afterFainting);
    EXPECT_EQ(p.afterAttackDown, c.want.afterAttackDown);
  }
}

}  // namespace
}  // namespace dd
