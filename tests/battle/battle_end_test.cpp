/*
 * Checks the rules that settle a turn and a battle: the victory gold, what saves a fallen hero,
 * what a turn's end resets and which hero stats are put back. They work on plain numbers and small
 * state structs, so no screen or clock is needed.
 */
#include <gtest/gtest.h>

#include "battle/battle_end_rules.h"

namespace dd {
namespace {

// The base is level x (draw % 10 + 1), so level 4 with draw 7 gives 4 x 8 = 32. A boss together
// with treasure 11 multiplies by 6, to 192, and a second treasure 11 adds nothing more: 56 x 6 =
// 336.
TEST(VictoryGold, TreasuresMoneyAndTheBoss) {
  struct {
    const char* name;
    int level;
    long draw;
    int t6, money;
    bool boss;
    int t11, gold;
  } cases[] = {
      {"ordinary", 4, 7, 0, 0, false, 0, 32},
      {"boss with treasure 11", 4, 7, 0, 0, true, 1, 192},
      {"treasure 6 and money", 1, 0, 3, 25, false, 0, 56},
      {"all multipliers", 1, 0, 3, 25, true, 2, 336},
      {"treasure 11 alone", 10, 9, 0, 0, false, 1, 200},
  };
  for (auto c : cases) {
    ScriptedRng rng({c.draw});
    EXPECT_EQ(VictoryGold(rng, c.level, c.t6, c.money, c.boss, c.t11), c.gold) << c.name;
    // The gold takes exactly one draw in every case; another would shift all the rolls that follow
    // it.
    EXPECT_EQ(rng.Used(), 1u);
  }
}

// Revival wins even when a switch is possible. The switch needs both the reviver and a waiting
// hero, where -1 means nobody waits.
TEST(Rescue, RevivalThenSwitchThenDeath) {
  struct {
    int hp;
    bool reviveReady, reviverOwned;
    int waiting;
    Rescue want;
  } cases[] = {
      {1, true, true, 1, Rescue::kNone},       {0, true, true, 1, Rescue::kRevive},
      {-30, true, false, -1, Rescue::kRevive}, {0, false, true, 2, Rescue::kSwitch},
      {0, false, true, -1, Rescue::kDeath},    {0, false, false, 2, Rescue::kDeath},
      {-5, false, false, -1, Rescue::kDeath},
  };
  for (auto c : cases)
    EXPECT_EQ(DecideRescue(c.hp, c.reviveReady, c.reviverOwned, c.waiting), c.want) << c.hp;
}

TEST(TurnEnd, ClearsTheTurnAndKeepsTheRest) {
  BattleState battle;
  battle.attackType = 2;
  battle.chanceActive = true;
  battle.criticalHit = true;
  battle.bombThrown = true;
  // These three are set away from their defaults so that resetting the whole struct would be
  // noticed.
  battle.battleAction = 3;
  battle.monsterAttackCount = 2;
  battle.furyFlags[0] = true;
  TurnEnd end = EndTurn(battle, 10, 10, false, false, -1);
  EXPECT_TRUE(end.restartIdle);
  EXPECT_TRUE(end.enableTouches);
  EXPECT_EQ(end.rescue, Rescue::kNone);
  EXPECT_EQ(battle.attackType, 0);
  EXPECT_FALSE(battle.chanceActive || battle.criticalHit || battle.bombThrown);
  EXPECT_EQ(battle.battleAction, 3);
  EXPECT_EQ(battle.monsterAttackCount, 2);
  EXPECT_TRUE(battle.furyFlags[0]);
}

TEST(TurnEnd, TouchesStayOffWhenEitherSideIsDown) {
  // The idle motion depends on the hero's HP alone, while touches need both sides above zero.
  struct {
    int heroHp, monsterHp;
    bool idle, touches;
  } cases[] = {{10, 0, true, false}, {0, 10, false, false}, {-1, -1, false, false}};
  for (auto c : cases) {
    BattleState battle;
    TurnEnd end = EndTurn(battle, c.heroHp, c.monsterHp, false, false, -1);
    EXPECT_EQ(end.restartIdle, c.idle);
    EXPECT_EQ(end.enableTouches, c.touches);
  }
}

// A dead hero loses the gain, 110 - 60 = 50, while a survivor keeps 110 at this step. With no buff
// active nothing is taken off, even though a gain of 60 is still stored.
TEST(BattleClose, FocusBuffGoesAndADeadHeroGivesBackItsAtk) {
  struct {
    bool active, died;
    int atkAfter;
    bool removed;
  } cases[] = {{true, false, 110, true}, {true, true, 50, true}, {false, true, 110, false}};
  for (auto c : cases) {
    BattleState battle;
    battle.buffAtkGain = 60;
    battle.focusAura = c.active;
    CombatHero hero;
    hero.atk = 110;
    hero.buffActive = c.active;
    EXPECT_EQ(CloseBattleBuff(battle, hero, c.died), c.removed);
    EXPECT_EQ(hero.atk, c.atkAfter);
    EXPECT_FALSE(hero.buffActive);
  }
  CombatHero hero;
  hero.atk = 99;
  hero.def = 30;
  // Writes the given ATK and DEF over whatever the battle left, without subtracting any gain.
  RestoreAfterVictory(hero, 40, 4);
  EXPECT_EQ(hero.atk, 40);
  EXPECT_EQ(hero.def, 4);
}

}  // namespace
}  // namespace dd
