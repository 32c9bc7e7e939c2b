/*
 * Checks the arithmetic of battle blows, hit rolls and criticals against hand-worked numbers.
 * Cases build a BattleState and fighters, give a ScriptedRng a fixed list of draws, call a rule
 * function and compare. The functions change the battle, hero and monster passed to them, so those
 * are checked along with the return value. Draws are consumed in order, which makes their number
 * and sequence part of what is tested.
 */
#include <gtest/gtest.h>

#include "battle/damage_rules.h"
#include "battle/hit_rules.h"

namespace dd {
namespace {

// The 110 MP is there to expose a blow that spends MP without a fury: it would change both the
// damage and the MP left.
CombatHero Hero(int atk, int luk = 20) {
  CombatHero h;
  h.hp = 250;
  h.mp = 110;
  h.atk = atk;
  h.luk = luk;
  h.def = 4;
  return h;
}

// The monster's LUK differs from the hero's, so a blow that reads the wrong side's luck shows.
MonsterStats Monster(int hp, int def, int kind = 1) {
  MonsterStats m;
  m.hp = hp;
  m.def = def;
  m.kind = kind;
  m.atk = 4;
  m.luk = 31;
  return m;
}

// Base damage is (atk x factor + bonus) x 4 - (def + shield) x 2. "bonus and factor" gives (3 + 5)
// x 4 - 10 = 22, and the goblin shield gives 60 - 30 = 30.
struct HeroCase {
  const char* name;
  int atk;
  int bonus;
  float factor;
  int def;
  int shield;
  int action;
  bool chance;
  bool critical;
  bool bomb;
  // An odd first draw adds nothing. An even one takes a second draw modulo the hero's LUK: 39 % 20
  // = 19 lifts 50 to 69, while the monster's 31 would give 58.
  std::vector<long> draws;
  int damage;
};

TEST(HeroDamage, Formula) {
  // Chance, critical and action 2 each double the blow. The floor of 1 comes after the chance but
  // before the critical, so a floored blow with both deals 2, not 4. A bomb deals a flat 300 yet
  // still spends its luck draws.
  const HeroCase cases[] = {
      {"odd draw", 15, 0, 1.0f, 5, 0, 1, false, false, false, {1}, 50},
      {"chance", 15, 0, 1.0f, 5, 0, 1, true, false, false, {1}, 100},
      {"chance and critical", 15, 0, 1.0f, 5, 0, 1, true, true, false, {1}, 200},
      {"even draw adds the hero's luck", 15, 0, 1.0f, 5, 0, 1, false, false, false, {2, 39}, 69},
      {"three hero symbols", 15, 0, 1.0f, 5, 0, 2, false, false, false, {1}, 100},
      {"all three together", 15, 0, 1.0f, 5, 0, 2, true, true, false, {1}, 400},
      {"goblin shield", 15, 0, 1.0f, 5, 10, 1, false, false, false, {1}, 30},
      {"bonus and factor", 15, 5, 0.2f, 5, 0, 1, false, false, false, {1}, 22},
      // 10 x 0.7 in single precision rounds to exactly 7.
      {"single precision", 10, 0, 0.7f, 0, 0, 1, false, false, false, {1}, 28},
      {"defence floors it at 1", 15, 0, 1.0f, 500, 0, 1, false, false, false, {1}, 1},
      {"floor before the critical", 15, 0, 1.0f, 500, 0, 1, true, true, false, {1}, 2},
      {"bomb", 15, 0, 1.0f, 5, 0, 2, true, true, true, {1}, 300},
      {"bomb before any spin", 15, 0, 1.0f, 5, 0, 0, false, false, true, {2, 3}, 300},
  };
  for (const HeroCase& c : cases) {
    BattleState battle;
    battle.battleAction = c.action;
    battle.chanceActive = c.chance;
    battle.criticalHit = c.critical;
    battle.bombThrown = c.bomb;
    CombatHero hero = Hero(c.atk);
    MonsterStats monster = Monster(1000, c.def);
    ScriptedRng rng(c.draws);
    BlowResult r = DealHeroDamage(rng, battle, hero, monster, c.shield, c.bonus, c.factor);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(r.damage, c.damage);
    EXPECT_EQ(monster.hp, 1000 - c.damage);
    EXPECT_EQ(rng.Used(), c.draws.size());
    EXPECT_EQ(rng.Overruns(), 0u);
    EXPECT_EQ(battle.chanceActive, c.chance) << "a hero hit keeps the chance for the turn";
  }
}

// The recoil is a share of the blow before MP is added: 20% of 50 costs 10 HP, where 20% of 60
// would cost 12.
TEST(HeroDamage, FuryRecoilAndMp) {
  struct {
    int fury;
    int hp;
    int hpAfter;
  } cases[] = {
      {0, 250, 240},  // 50 x 0.2
      {1, 250, 237},  // 50 x 0.25 = 12.5, truncated after the subtraction
      {2, 250, 235},  // 50 x 0.3
      {0, 5, 1},      // never kills
      {2, 15, 1},     // exactly 0 is lifted to 1 as well
  };
  for (auto c : cases) {
    BattleState battle;
    battle.battleAction = 1;
    battle.furyFlags[c.fury] = true;
    CombatHero hero = Hero(15);
    hero.hp = c.hp;
    hero.mp = 10;
    MonsterStats monster = Monster(1000, 5);
    ScriptedRng rng({1});
    BlowResult r = DealHeroDamage(rng, battle, hero, monster, 0, 0, 1.0f);
    SCOPED_TRACE(c.fury);
    EXPECT_EQ(hero.hp, c.hpAfter);
    EXPECT_EQ(r.damage, 60) << "the MP pours into the blow";
    EXPECT_EQ(hero.mp, 0);
  }
}

// Flag 1 alone costs 12.5 HP and leaves 237. Flag 2 would leave 235, and both together 222.
TEST(HeroDamage, OnlyTheFirstFuryCounts) {
  BattleState battle;
  battle.battleAction = 1;
  battle.furyFlags[1] = battle.furyFlags[2] = true;
  CombatHero hero = Hero(15);
  hero.mp = 0;
  MonsterStats monster = Monster(1000, 5);
  ScriptedRng rng({1});
  DealHeroDamage(rng, battle, hero, monster, 0, 0, 1.0f);
  EXPECT_EQ(hero.hp, 237);
}

// A blow of 50 against 50 HP shows that reaching exactly 0 is a kill. Hitting the dead boss again
// must not report another one.
TEST(HeroDamage, KillIsReportedOnceAndTheBossIsMarked) {
  BattleState battle;
  battle.battleAction = 1;
  CombatHero hero = Hero(15);
  MonsterStats boss = Monster(50, 5, 4);
  ScriptedRng rng({1, 1});
  BlowResult first = DealHeroDamage(rng, battle, hero, boss, 0, 0, 1.0f);
  EXPECT_TRUE(first.killed);
  EXPECT_TRUE(first.bossKilled);
  EXPECT_EQ(boss.hp, 0);
  BlowResult again = DealHeroDamage(rng, battle, hero, boss, 0, 0, 1.0f);
  EXPECT_FALSE(again.killed);

  // Kind 3 is no boss. Its 10 HP is far below the base blow of 50, so the luck draw can't change
  // the result.
  MonsterStats common = Monster(10, 5, 3);
  BlowResult plain = DealHeroDamage(rng, battle, hero, common, 0, 0, 1.0f);
  EXPECT_TRUE(plain.killed);
  EXPECT_FALSE(plain.bossKilled);
}

// ATK 110 already contains the gain of 60, so the third blow has to take it back, leaving 50, as
// it clears both the buff and the aura.
TEST(HeroDamage, FocusBuffRunsOutAfterThreeBlows) {
  BattleState battle;
  battle.battleAction = 1;
  battle.buffAtkGain = 60;
  battle.focusAura = true;
  CombatHero hero = Hero(110);
  hero.buffActive = true;
  hero.buffKind = 1;
  hero.buffCount = 3;
  MonsterStats monster = Monster(100000, 5);
  ScriptedRng rng({1, 1, 1});
  EXPECT_FALSE(DealHeroDamage(rng, battle, hero, monster, 0, 0, 1.0f).buffEnded);
  EXPECT_FALSE(DealHeroDamage(rng, battle, hero, monster, 0, 0, 1.0f).buffEnded);
  EXPECT_EQ(hero.atk, 110);
  EXPECT_TRUE(DealHeroDamage(rng, battle, hero, monster, 0, 0, 1.0f).buffEnded);
  EXPECT_EQ(hero.atk, 50);
  EXPECT_FALSE(hero.buffActive);
  EXPECT_FALSE(battle.focusAura);
}

// The stored critical decides this blow, and only then is it rolled again, so a draw of 50 clears
// it after a blow of 100. The last two draws affect nothing checked here but must still be spent.
TEST(AmbushFirstHit, UsesTheCriticalThenDrawsItAgainAndTwoSpareDraws) {
  struct {
    bool critical;
    long redraw;
    int damage;
    bool criticalAfter;
  } cases[] = {
      {true, 1, 100, true},  // 1 % 99 < 2
      {true, 50, 100, false},
      {false, 0, 50, true},
  };
  for (auto c : cases) {
    BattleState battle;
    battle.battleAction = 1;
    battle.criticalHit = c.critical;
    CombatHero hero = Hero(15);
    hero.hitRate = 2;
    MonsterStats monster = Monster(1000, 5);
    ScriptedRng rng({1, c.redraw, 7, 7});
    BlowResult r = DealAmbushFirstHit(rng, battle, hero, monster, 0, 0, 1.0f);
    EXPECT_EQ(r.damage, c.damage);
    EXPECT_EQ(battle.criticalHit, c.criticalAfter);
    EXPECT_EQ(rng.Used(), 4u);
  }
}

// In DealHeroDamage the bomb would deal 300, the fury would cost HP and all MP, and a buff with
// count 1 would end.
TEST(AmbushFirstHit, NoBombNoFuryNoBuff) {
  BattleState battle;
  battle.battleAction = 1;
  battle.bombThrown = true;
  battle.furyFlags[0] = true;
  CombatHero hero = Hero(15);
  hero.buffActive = true;
  hero.buffCount = 1;
  MonsterStats monster = Monster(1000, 5);
  ScriptedRng rng({1, 90, 0, 0});
  BlowResult r = DealAmbushFirstHit(rng, battle, hero, monster, 0, 0, 1.0f);
  EXPECT_EQ(r.damage, 50);
  EXPECT_EQ(hero.hp, 250);
  EXPECT_EQ(hero.mp, 110);
  EXPECT_TRUE(hero.buffActive);
}

// Base damage is atk x 4 - def x 2, at least 1: 16 - 20 becomes 1, and 80 - 8 is 72. The even draw
// adds 45 % 31 = 14.
TEST(MonsterDamage, Formula) {
  struct {
    const char* name;
    int atk;
    int def;
    int action;
    bool chance;
    std::vector<long> draws;
    int damage;
  } cases[] = {
      {"high defence", 4, 10, 3, false, {1}, 1},
      {"plain", 20, 4, 3, false, {1}, 72},
      {"even draw adds the monster's luck", 20, 4, 3, false, {0, 45}, 86},  // 45 % 31
      {"rampage doubles", 20, 4, 4, false, {1}, 144},
      {"chance doubles", 20, 4, 3, true, {1}, 144},
      {"both", 20, 4, 4, true, {1}, 288},
  };
  for (auto& c : cases) {
    BattleState battle;
    battle.battleAction = c.action;
    battle.chanceActive = c.chance;
    MonsterStats monster = Monster(100, 0);
    monster.atk = c.atk;
    CombatHero hero = Hero(15);
    hero.def = c.def;
    ScriptedRng rng(c.draws);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DealMonsterDamage(rng, battle, monster, hero), c.damage);
    EXPECT_EQ(hero.hp, 250 - c.damage);
    // Unlike a hero hit, a monster hit uses up the chance.
    EXPECT_FALSE(battle.chanceActive);
    EXPECT_EQ(rng.Used(), c.draws.size());
  }
}

// Draws below a limit miss. At LUK 20 the hero's limit is 15, and hitRate 2 lowers it to 13.
TEST(HitRolls, Bands) {
  struct {
    int action;
    long draw;
    int luk;
    int hitRate;
    bool hit;
  } hero[] = {
      {1, 14, 20, 0, false}, {1, 15, 20, 0, true}, {0, 12, 20, 2, false},
      {2, 13, 20, 2, true},  {1, 100, 1, 0, true},
  };
  for (auto c : hero) {
    BattleState battle;
    battle.battleAction = c.action;
    CombatHero h = Hero(15, c.luk);
    h.hitRate = c.hitRate;
    ScriptedRng rng({c.draw});
    EXPECT_EQ(RollHeroHit(rng, battle, h), c.hit) << c.draw;
    EXPECT_EQ(battle.attackResult, c.hit ? kHeroHit : kHeroMissed);
  }
  // The monster's limit is 55 minus its LUK, so at LUK 55 even a draw of 0 hits.
  struct {
    long draw;
    int luk;
    bool hit;
  } monster[] = {{34, 20, false}, {35, 20, true}, {0, 55, true}, {0, 54, false}};
  for (auto c : monster) {
    BattleState battle;
    battle.battleAction = 3;
    MonsterStats m = Monster(10, 0);
    m.luk = c.luk;
    ScriptedRng rng({c.draw});
    EXPECT_EQ(RollMonsterHit(rng, battle, m), c.hit) << c.draw << "/" << c.luk;
    EXPECT_EQ(battle.attackResult, c.hit ? kMonsterHit : kMonsterMissed);
  }
}

// When the other side acts, the roll spends no draw and answers from the attackResult already
// stored.
TEST(HitRolls, OnlyTheSideThatActsRolls) {
  BattleState battle;
  battle.battleAction = 3;
  battle.attackResult = kHeroMissed;
  ScriptedRng rng({0});
  EXPECT_FALSE(RollHeroHit(rng, battle, Hero(15)));
  battle.battleAction = 1;
  battle.attackResult = kMonsterHit;
  EXPECT_TRUE(RollMonsterHit(rng, battle, Monster(10, 0)));
  EXPECT_EQ(rng.Used(), 0u);
}

// The draw modulo 99 must be below the rate. 197 leaves 98, the highest remainder, so a rate of 99
// always succeeds.
TEST(HitRolls, Critical) {
  ScriptedRng rng({14, 15, 98 + 99});
  EXPECT_TRUE(RollCritical(rng, 15));
  EXPECT_FALSE(RollCritical(rng, 15));
  EXPECT_TRUE(RollCritical(rng, 99));
}

}  // namespace
}  // namespace dd
