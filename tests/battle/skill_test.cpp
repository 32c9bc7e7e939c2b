/*
 * Exercises the skill rules as plain function calls: what a level offers, what a skill costs, what
 * choosing it changes, and which numbers the attack scripts yield. The ChooseSkill tests build a
 * new Party for each case, set MP and skill level, make the call and read the effects back from
 * the same hero, battle and run objects. Random rules take their draws from a ScriptedRng, so the
 * order and number of draws belong to the tested behaviour.
 */
#include <gtest/gtest.h>

#include "battle/attack_scripts.h"
#include "battle/skill_rules.h"

namespace dd {
namespace {

TEST(SkillMenu, LevelsOfferMoreSkills) {
  const int offered[] = {0, 0, 1, 1, 2, 2, 3, 3, 3};  // levels 0..8
  for (int level = 0; level <= 8; ++level) EXPECT_EQ(SkillsOffered(level), offered[level]);
  // Skill numbers start at 1. Level 3 offers one skill, so skill 2 is refused, and a fourth skill
  // stays refused however high the level is.
  EXPECT_TRUE(SkillOffered(3, 1));
  EXPECT_FALSE(SkillOffered(3, 2));
  EXPECT_FALSE(SkillOffered(30, 4));
}

// The requirement is the MP needed to choose the skill and the cost is what gets taken; they
// differ for Shadow, with 70 and 30. From silentFrom up to the requirement a shortfall shows no
// message, and -1 means that the skill has no such range.
struct CostCase {
  int character, skill, s, requirement, cost;
  const char* notEnough;
  int silentFrom;
};

TEST(SkillCost, AllFifteen) {
  const CostCase cases[] = {
      {kWarrior, 1, 1, 10, 10, "Not enought MP", -1},
      {kWarrior, 2, 3, 30, 30, "Not enough MP", -1},
      {kWarrior, 3, 1, 30, 30, "Not enough MP", -1},
      {kMonk, 1, 2, 15, 15, "Not enought MP", -1},
      {kMonk, 2, 1, 20, 20, "Not enough MP", -1},
      {kMonk, 3, 4, 45, 45, "Not Enough MP", 30},
      {kNinja, 1, 1, 20, 20, "Not enought MP", -1},
      {kNinja, 2, 2, 25, 25, "Not enough MP", 20},
      {kNinja, 3, 1, 70, 30, "Not enough MP", -1},
      {kMage, 1, 1, 100, 100, "Not enought MP", -1},
      {kMage, 2, 2, 210, 210, "Not enough MP", -1},
      {kMage, 3, 1, 400, 400, "Not enough MP", -1},
      {kViking, 1, 5, 0, 0, "", -1},
      {kViking, 2, 5, 0, 0, "", -1},
      {kViking, 3, 5, 0, 0, "", -1},
  };
  for (const CostCase& c : cases) {
    // The skill level s moves the price: Beating costs 30 at level 1 and 45 at level 4, which is 5
    // MP more per level. The refusal texts are compared letter for letter, including their
    // differing spellings.
    SkillCost got = SkillCostFor(c.character, c.skill, c.s);
    SCOPED_TRACE(::testing::Message() << c.character << "/" << c.skill);
    EXPECT_EQ(got.requirement, c.requirement);
    EXPECT_EQ(got.cost, c.cost);
    EXPECT_STREQ(got.notEnough, c.notEnough);
    EXPECT_EQ(got.silentFrom, c.silentFrom);
  }
}

// Sets every skill of every character to level 1, so a test changes just the level it is about.
// The expected costs and messages of the tests that leave the levels alone are therefore level 1
// values.
struct Party {
  Info info;
  BattleState battle;
  CombatHero hero;
  SkillRunValues run;
  Party() {
    for (auto& row : info.skillLv)
      for (int& s : row) s = 1;
  }
};

TEST(ChooseSkill, PaysArmsOrRefuses) {
  struct {
    const char* name;
    int character, skill, mp;
    SkillChoiceKind kind;
    int mpAfter, attackType;
    const char* message;
  } cases[] = {
      {"Rush exactly affordable", kWarrior, 1, 10, SkillChoiceKind::kArmed, 0, 1,
       "[Rush]MP : 10 EFFECT : 5+ATK(0.2) +Bleeding1"},
      {"Rush short", kWarrior, 1, 9, SkillChoiceKind::kNotEnough, 9, 0, "Not enought MP"},
      {"Shadow needs 70, takes 30", kNinja, 3, 70, SkillChoiceKind::kArmed, 40, 3,
       "[Shadow]MP : 30 Effect : ?+ATK(1.0)"},
      {"Shadow short", kNinja, 3, 69, SkillChoiceKind::kNotEnough, 69, 0, "Not enough MP"},
      {"Beating short and low", kMonk, 3, 29, SkillChoiceKind::kNotEnough, 29, 0, "Not Enough MP"},
      {"Beating short but silent", kMonk, 3, 29 + 1, SkillChoiceKind::kArmed, 0, 3,
       "[Beating]MP Cost : 30 Effect : 10+ATK(1.0)+fainting"},
      {"Clocking short and low", kNinja, 2, 19, SkillChoiceKind::kNotEnough, 19, 0,
       "Not enough MP"},
      {"Meteo with 400", kMage, 3, 400, SkillChoiceKind::kArmed, 0, 3,
       "[METEO]MP : 400 Effect : 10+ATK(2.0)"},
  };
  for (auto c : cases) {
    Party p;
    p.hero.mp = c.mp;
    // One draw is enough for every row: Meteo uses it for its number of meteors.
    ScriptedRng rng({0});
    SkillChoice choice = ChooseSkill(rng, c.character, c.skill, p.info, p.battle, p.hero, p.run);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(choice.kind, c.kind);
    // A refusal must leave MP and attackType as they were. Shadow shows the two prices at work: 70
    // MP passes the requirement and leaves 70 - 30 = 40, while 69 is refused although it would
    // cover the cost.
    EXPECT_EQ(p.hero.mp, c.mpAfter);
    EXPECT_EQ(p.battle.attackType, c.attackType);
    EXPECT_EQ(choice.message, c.message);
  }
}

// Covers both ends of the silent range. Beating at level 2 costs 35, so 34 MP is ignored without a
// word; at level 10 the range still begins at 30. One MP below that start, the refusal carries a
// message instead.
TEST(ChooseSkill, SilentShortfallsChangeNothing) {
  struct {
    int character, skill, s, mp;
  } cases[] = {{kMonk, 3, 2, 34}, {kMonk, 3, 10, 30}, {kNinja, 2, 2, 24}, {kNinja, 2, 10, 20}};
  for (auto c : cases) {
    Party p;
    p.info.skillLv[c.character][c.skill - 1] = c.s;
    p.hero.mp = c.mp;
    ScriptedRng rng;
    SkillChoice choice = ChooseSkill(rng, c.character, c.skill, p.info, p.battle, p.hero, p.run);
    EXPECT_EQ(choice.kind, SkillChoiceKind::kIgnored);
    EXPECT_TRUE(choice.message.empty());
    EXPECT_EQ(p.hero.mp, c.mp);
    EXPECT_EQ(p.battle.attackType, 0);
  }
}

// Meteo keeps its meteor count in the coin counters of the run: coinsToDrop receives the drawn
// number and coinsDropped, set to 5 here, goes back to 0. Choosing another skill afterwards pays
// again without returning the first price, so 900 MP ends at 400.
TEST(ChooseSkill, MeteoDrawsItsMeteorsAndASecondSkillReplacesTheFirst) {
  Party p;
  p.hero.mp = 900;
  p.run.coinsDropped = 5;
  ScriptedRng rng({19});
  ChooseSkill(rng, kMage, 3, p.info, p.battle, p.hero, p.run);
  EXPECT_EQ(p.run.coinsToDrop, 12);
  EXPECT_EQ(p.run.coinsDropped, 0);
  ChooseSkill(rng, kMage, 1, p.info, p.battle, p.hero, p.run);
  EXPECT_EQ(p.battle.attackType, 1);
  EXPECT_EQ(p.hero.mp, 900 - 400 - 100);
}

// Fury works at once instead of arming an attack: attackType stays 0 and a flag per skill records
// it. No MP is taken.
TEST(ChooseSkill, VikingFuryRaisesAtkFromTheBase) {
  struct {
    int skill, s, baseAtk, atk;
  } cases[] = {{1, 1, 68, 74}, {1, 2, 100, 112}, {2, 10, 100, 134}, {3, 1, 68, 102}};
  for (auto c : cases) {
    Party p;
    p.info.skillLv[kViking][c.skill - 1] = c.s;
    // Differs from baseAtk on purpose of the check: the result is built from baseAtk alone, so 68
    // becomes 74 whatever the hero's current ATK was.
    p.hero.atk = 5;
    p.hero.mp = 10;
    p.run.baseAtk = c.baseAtk;
    ScriptedRng rng;
    SkillChoice choice = ChooseSkill(rng, kViking, c.skill, p.info, p.battle, p.hero, p.run);
    EXPECT_EQ(choice.kind, SkillChoiceKind::kArmed);
    EXPECT_EQ(p.hero.atk, c.atk);
    EXPECT_EQ(p.hero.mp, 10);
    EXPECT_EQ(p.battle.attackType, 0);
    EXPECT_TRUE(p.battle.furyFlags[c.skill - 1]);
    EXPECT_TRUE(AnyFury(p.battle));
    EXPECT_EQ(choice.furyLook, c.skill - 1);
  }
}

TEST(SkillDescription, FormatsWithTheirArguments) {
  struct {
    int character, skill, s, ninjaThird;
    const char* text;
  } cases[] = {
      {kWarrior, 1, 10, 1, "[Rush]MP : 55 EFFECT : 23+ATK(0.2) +Bleeding4"},
      {kWarrior, 1, 0, 1, "[Rush]MP : 5 EFFECT : 3+ATK(0.2) +Bleeding3"},
      {kWarrior, 2, 3, 1, "[Ambush]MP : 30 EFFECT : 7+ATK(0.6)"},
      {kWarrior, 3, 2, 1, "[Focus] MP : 35 EFFECT : 13+ATK(1.0)"},
      {kMonk, 1, 10, 1, "[Focus]MP : 55, Effect : Increasing ATK(1.2)"},
      {kMonk, 2, 3, 1, "[Chakra]MP Cost : 30 Effect : +MAXHP(0.3)"},
      {kMonk, 2, 0, 1, "[Chakra]MP Cost : 15 Effect : +MAXHP(0.1)"},
      {kNinja, 1, 2, 1, "[Rapine]MP : 25, Effect : ATK(0.5)& +Money"},
      {kNinja, 2, 1, 7, "[Clocking]MP : 20 EFFECT : 11+ATK(0.2) +Hide"},
      {kMage, 1, 2, 1, "[ThunderBall]MP : 110, Effect : 12+ATK(0.2)+Fainting"},
      {kMage, 2, 10, 1, "[IceBall]MP : 290 Effect : ATK(0.2) -MonsterATK(0.6)"},
      {kMage, 3, 1, 4, "[METEO]MP : 400 Effect : 13+ATK(2.0)"},
      {kViking, 1, 2, 1, "[Fury] Effect : ATK + ATK(0.1)"},
      {kViking, 2, 1, 1, "[Fury02] Effect : ATK + ATK(0.2)"},
      {kViking, 3, 10, 1, "[Fury03] Effect : ATK + ATK(0.6)"},
  };
  for (auto c : cases) {
    Info info;
    info.skillLv[c.character][c.skill - 1] = c.s;
    // Clocking and Meteo print a bonus that follows the ninja's third skill, not their own level:
    // 7 gives 11 for Clocking and 4 gives 13 for Meteo. The condition keeps a row about that third
    // skill from having its own level overwritten.
    if (c.character != kNinja || c.skill != 3) info.skillLv[kNinja][2] = c.ninjaThird;
    EXPECT_EQ(SkillDescription(c.character, c.skill, info), c.text);
  }
}

// The hits are computed while the table is being built, before the loop runs. Bonuses grow in
// steps from level 1, as in Rush 10 with 5 + 2 * 9 = 23. A level outside the range falls back to
// the level 1 values, as Ambush 0 and Rapine 12 show.
TEST(AttackScripts, HitParameters) {
  Info info;
  struct {
    const char* name;
    HitParams got;
    int bonus;
    float factor;
  } cases[] = {
      {"warrior plain", PlainHit(kWarrior, info), 0, 1.0f},
      {"mage plain", PlainHit(kMage, info), 0, 1.0f},
      {"Rush 1", RushHit(info, 1), 5, 0.2f},
      {"Rush 10", RushHit(info, 10), 23, 0.2f},
      {"Ambush 5", AmbushHit(info, 5), 9, 0.7f},
      {"Ambush out of range", AmbushHit(info, 0), 5, 0.5f},
      {"warrior Focus 4", WarriorFocusHit(info, 4), 19, 1.0f},
      {"Beating 3", BeatingHit(3), 14, 1.0f},
      {"Rapine 8", RapineHit(8), 12, 0.5f},
      {"Rapine out of range", RapineHit(12), 5, 0.5f},
      {"Clocking t 6", ClockingHit(6), 10, 0.2f},
      {"ThunderBall", ThunderBallHit(), 0, 0.2f},
      {"IceBall t 1", IceBallHit(1), 10, 0.7f},
      {"IceBall t 4", IceBallHit(4), 19, 0.7f},
      {"IceBall t 0", IceBallHit(0), 10, 0.7f},
      {"meteor t 1", MeteorHit(1), 10, 2.0f},
      {"meteor t 10", MeteorHit(10), 19, 2.0f},
  };
  for (auto c : cases) {
    EXPECT_EQ(c.got.bonus, c.bonus) << c.name;
    EXPECT_EQ(c.got.factor, c.factor) << c.name;
  }
}

TEST(AttackScripts, ShadowDrawsItsBonus) {
  ScriptedRng rng({57, 57});
  EXPECT_EQ(ShadowHit(rng, 3).bonus, 27);
  EXPECT_EQ(ShadowHit(rng, 0).bonus, 0) << "a ninja without the skill must not divide by zero";
  // The draw is consumed even at level 0, so later draws keep their place in the sequence.
  EXPECT_EQ(rng.Used(), 2u);
}

TEST(AttackScripts, RapineCoinsAndClockingHide) {
  struct {
    int s;
    long draw;
    int coins;
  } coins[] = {{1, 18, 18}, {2, 37, 38}, {10, 18, 126}, {0, 5, 3}};
  for (auto c : coins) {
    ScriptedRng rng({c.draw});
    EXPECT_EQ(RapineCoins(rng, c.s), c.coins) << c.s;
  }
  // Hiding lasts two turns for t from 6 to 10 and one turn otherwise, including the values outside
  // 1 to 10.
  const int hide[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 1};  // t = 0..11
  for (int t = 0; t <= 11; ++t) EXPECT_EQ(ClockingHideTurns(t), hide[t]) << t;
}

// At level 10 the buff adds 1.2 times the ATK: 50 + 60 = 110. The aura rule then takes 30 percent
// of the raised value, 110 - 33 = 77, rather than giving back the stored gain of 60. With the buff
// ended, a second call changes nothing.
TEST(MonkFocus, BuffThenAuraRule) {
  BattleState battle;
  CombatHero hero;
  hero.atk = 50;
  CastMonkFocus(battle, hero, 10);
  EXPECT_EQ(hero.atk, 110);
  EXPECT_EQ(battle.buffAtkGain, 60);
  EXPECT_TRUE(hero.buffActive);
  EXPECT_EQ(hero.buffKind, 1);
  EXPECT_EQ(hero.buffCount, 3);
  EXPECT_TRUE(battle.focusAura);
  EXPECT_TRUE(ApplyAuraRule(battle, hero));
  EXPECT_EQ(hero.atk, 77);
  EXPECT_FALSE(hero.buffActive);
  EXPECT_FALSE(ApplyAuraRule(battle, hero));
  EXPECT_EQ(hero.atk, 77);
}

TEST(MonkFocus, RecastingTakesThirtyPercentFirst) {
  BattleState battle;
  CombatHero hero;
  hero.atk = 50;
  battle.attackType = 1;
  CastMonkFocus(battle, hero, 1);  // +15
  EXPECT_EQ(hero.atk, 65);
  EXPECT_EQ(battle.attackType, 0);
  CastMonkFocus(battle, hero, 1);  // 65 - 19 = 46, then +13
  EXPECT_EQ(hero.atk, 59);
  // Holds the gain of the latest cast, not the sum of both. The fractions are dropped at each
  // step: 19.5 becomes 19 and 13.8 becomes 13.
  EXPECT_EQ(battle.buffAtkGain, 13);
}

// Level 3 heals 0.3 * 350 = 105, so 100 becomes 205 and 300 stops at the maximum of 350. Level 0
// heals as much as level 1, a tenth.
TEST(Chakra, HealsTenthsOfTheMaximum) {
  struct {
    int hp, maxHp, s, after;
  } cases[] = {{100, 350, 3, 205}, {300, 350, 3, 350}, {100, 350, 0, 135}, {0, 999, 10, 999}};
  for (auto c : cases) {
    CombatHero hero;
    hero.hp = c.hp;
    CastChakra(hero, c.maxHp, c.s);
    EXPECT_EQ(hero.hp, c.after);
  }
}

TEST(Meteo, CountAndFlights) {
  // The first draw gives the count and each flight takes three more, so reordering the calls would
  // change every expected value below.
  ScriptedRng rng({0, 49, 2, 9, 0, 1, 0});
  EXPECT_EQ(DrawMeteorCount(rng), 3);
  MeteorFlight right = DrawMeteorFlight(rng);
  EXPECT_EQ(right.offset, 69);
  EXPECT_FLOAT_EQ(right.scale, 4.8f);
  MeteorFlight left = DrawMeteorFlight(rng);
  EXPECT_EQ(left.offset, -20);
  EXPECT_FLOAT_EQ(left.scale, 3.0f);
  // A meteor may start while the first argument is below the second and the third is above 0.
  EXPECT_TRUE(MeteorMayStart(2, 3, 1));
  EXPECT_FALSE(MeteorMayStart(3, 3, 100));
  EXPECT_FALSE(MeteorMayStart(0, 3, 0));
}

}  // namespace
}  // namespace dd
