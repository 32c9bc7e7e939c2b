/*
 * Turns a blow into lost HP for either side. Hero blows share HeroRawDamage, then add their own
 * multipliers and pass through StrikeMonster, which alone decides whether the monster died. The
 * draws come from one shared sequence, so their number and order are part of the result.
 */
#include "battle/damage_rules.h"

#include "battle/monster_table.h"

namespace dd {

namespace {

// Steps shared by every hero blow: base, guard, random part and the multipliers before the
// critical.
int HeroRawDamage(Rng& rng, const BattleState& battle, const CombatHero& hero,
                  const MonsterStats& monster, int goblinShield, int bonus, float factor) {
  // Single precision on purpose: the game's factors are floats and the truncation follows them.
  float product = static_cast<float>(hero.atk) * factor + static_cast<float>(bonus);
  // The fraction is dropped before the doubling below: ATK 25 x 1.5 + 3 = 40.5 counts as 40.
  int base = static_cast<int>(product);
  int guard = monster.def + goblinShield;
  // A base of 40 against a guard of 30 gives 2 x (80 - 30) = 100. A strong guard makes this
  // negative, which the floor of 1 at the end catches.
  int raw = 2 * (2 * base - guard);
  // The second draw happens only when the first is even; luck 5 then adds 0 to 4.
  if (rng.Next() % 2 == 0) raw += static_cast<int>(rng.Next() % SafeModulus(hero.luk));
  int damage = battle.battleAction * raw;
  if (battle.chanceActive) damage *= 2;
  return damage < 1 ? 1 : damage;
}

constexpr double kFuryRecoil[3] = {0.2, 0.25, 0.3};

}  // namespace

void StrikeMonster(MonsterStats& monster, int damage, BlowResult& result) {
  bool wasAlive = monster.hp > 0;
  monster.hp -= damage;
  result.damage = damage;
  result.killed = wasAlive && monster.hp <= 0;
  result.bossKilled = result.killed && monster.kind == kBossKind;
}

bool CountDownFocusBuff(BattleState& battle, CombatHero& hero) {
  if (!hero.buffActive) return false;
  hero.buffCount -= 1;
  if (hero.buffCount != 0) return false;
  // Only kind 1 gives ATK back, but the buff and the aura flag end for any kind.
  if (hero.buffKind == 1) hero.atk -= battle.buffAtkGain;
  hero.buffActive = false;
  battle.focusAura = false;
  return true;
}

BlowResult DealHeroDamage(Rng& rng, BattleState& battle, CombatHero& hero, MonsterStats& monster,
                          int goblinShield, int bonus, float factor) {
  int damage = HeroRawDamage(rng, battle, hero, monster, goblinShield, bonus, factor);
  if (battle.criticalHit) damage *= 2;
  // Replaces the total, critical included, yet stands before the Fury, which can still add MP to a
  // bomb.
  if (battle.bombThrown) damage = kBombDamage;
  // Only the first set flag acts. With damage 100 and the second flag, 60 HP drop to 35, and 40 MP
  // raise the blow to 140. The recoil is taken before the MP are added.
  for (int i = 0; i < 3; ++i) {
    if (!battle.furyFlags[i]) continue;
    double recoil = damage * kFuryRecoil[i];
    hero.hp = static_cast<int>(hero.hp - recoil);
    damage += hero.mp;
    hero.mp = 0;
    // The fury hurts but never kills.
    if (hero.hp <= 0) hero.hp = 1;
    break;
  }
  BlowResult result;
  StrikeMonster(monster, damage, result);
  // Comes after the damage, so the last charge still strikes with the raised ATK.
  result.buffEnded = CountDownFocusBuff(battle, hero);
  return result;
}

BlowResult DealAmbushFirstHit(Rng& rng, BattleState& battle, const CombatHero& hero,
                              MonsterStats& monster, int goblinShield, int bonus, float factor) {
  int damage = HeroRawDamage(rng, battle, hero, monster, goblinShield, bonus, factor);
  if (battle.criticalHit) damage *= 2;
  // Overwrites the flag this blow has just used, so the blow after it has its own chance.
  battle.criticalHit = rng.Next() % 99 < hero.hitRate;
  // Two more draws belong to this blow's effect and decide nothing, but they move the sequence.
  rng.Next();
  rng.Next();
  BlowResult result;
  StrikeMonster(monster, damage, result);
  return result;
}

int DealMonsterDamage(Rng& rng, BattleState& battle, const MonsterStats& monster,
                      CombatHero& hero) {
  int raw = 2 * (2 * monster.atk - hero.def);
  if (rng.Next() % 2 == 0) raw += static_cast<int>(rng.Next() % SafeModulus(monster.luk));
  // Action 3 multiplies by 1 and action 4 by 2.
  int damage = raw * (battle.battleAction - 2);
  if (battle.chanceActive) damage *= 2;
  if (damage < 1) damage = 1;
  battle.chanceActive = false;
  hero.hp -= damage;
  return damage;
}

}  // namespace dd
