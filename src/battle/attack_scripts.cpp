/*
 * Turns skill levels into the numbers a battle step needs: a bonus and ATK factor for a hit,
 * coins, hide turns and meteor draws. The hit functions leave the battle state alone, while the
 * monk's Focus and its aura rule change the hero's ATK and share focusAura and buffAtkGain. Table
 * lookups go through SkillIndex or SkillLevelValid, so a level outside 1..10 falls back to the
 * first entry.
 */
#include "battle/attack_scripts.h"
#include "state/saturating.h"

namespace dd {

namespace {

constexpr int kRapineBonus[10] = {5, 7, 7, 9, 9, 11, 11, 12, 12, 13};
constexpr int kRapineCoinFactor[10] = {1, 2, 1, 3, 1, 4, 1, 5, 1, 6};

}  // namespace

HitParams PlainHit(int character, const Info& info) {
  if (character == kWarrior) return {info.basicAttackBonus, info.basicAttackFactor};
  return {0, 1.0f};
}

HitParams RushHit(const Info& info, int s) {
  return {info.rushBonusBase + 2 * SkillIndex(s), info.rushFactor};
}

HitParams AmbushHit(const Info& info, int s) {
  return {info.ambushBonus[SkillIndex(s)], info.ambushFactor[SkillIndex(s)]};
}

HitParams WarriorFocusHit(const Info& info, int s) {
  // The bonus grows with the level; the factor is always the first entry's.
  return {info.focusBonus[SkillIndex(s)], info.focusFactor[0]};
}

HitParams BeatingHit(int s) {
  return {2 * s + 8, 1.0f};
}

HitParams RapineHit(int s) {
  return {kRapineBonus[SkillIndex(s)], 0.5f};
}

HitParams ClockingHit(int t) {
  return {t + 4, 0.2f};
}

HitParams ShadowHit(Rng& rng, int t) {
  // SafeModulus keeps a t of 0 from dividing by zero and makes the bonus 0; at t = 3 the draw
  // gives 0..29.
  return {static_cast<int>(rng.Next() % SafeModulus(10L * t)), kShadowFactor};
}

HitParams ThunderBallHit() {
  return {0, 0.2f};
}

HitParams IceBallHit(int t) {
  return {SkillLevelValid(t) ? 10 + 3 * (t - 1) : 10, 0.7f};
}

HitParams MeteorHit(int t) {
  return {9 + t, 2.0f};
}

int RapineCoins(Rng& rng, int s) {
  int m = SkillLevelValid(s) ? kRapineCoinFactor[s - 1] : 1;
  // Level 2 yields 2..38 coins but level 3 only 4..22, because the factor is 1 at odd levels.
  return m * static_cast<int>(rng.Next() % 19) + 2 * (s - 1);
}

int ClockingHideTurns(int t) {
  return t >= 6 && t <= 10 ? 2 : 1;
}

double MonkFocusFactor(int s) {
  return SkillLevelValid(s) ? 0.2 + 0.1 * s : 0.3;
}

namespace {

// ATK x tenths, truncated, in whole numbers so that 0.3 of 110 is 33 and not 32.
int TenthsOf(int atk, int tenths) {
  return atk * tenths / 10;
}

int MonkFocusTenths(int s) {
  return SkillLevelValid(s) ? s + 2 : 3;
}

}  // namespace

void CastMonkFocus(BattleState& battle, CombatHero& hero, int s) {
  // At level 1 an ATK of 100 becomes 130; casting again takes 39 off, leaving 91, then adds 27 for
  // 118.
  if (battle.focusAura) {
    battle.buffAtkGain = TenthsOf(hero.atk, 3);
    hero.atk -= battle.buffAtkGain;
  }
  battle.focusAura = true;
  hero.buffActive = true;
  hero.buffKind = 1;
  hero.buffCount = 3;
  battle.buffAtkGain = TenthsOf(hero.atk, MonkFocusTenths(s));
  hero.atk += battle.buffAtkGain;
  battle.attackType = 0;
}

bool ApplyAuraRule(BattleState& battle, CombatHero& hero) {
  if (!battle.focusAura) return false;
  battle.focusAura = false;
  battle.buffAtkGain = TenthsOf(hero.atk, 3);
  hero.atk -= battle.buffAtkGain;
  hero.buffActive = false;
  return true;
}

int CastChakra(CombatHero& hero, int maxHp, int s) {
  int tenths = SkillLevelValid(s) ? s : 1;
  int before = hero.hp;
  // Widened before multiplying so that a large maximum cannot overflow. With 200 of 250 HP, level
  // 3 offers 75, but the cap makes the returned gain 50.
  hero.hp = SaturatingAdd(hero.hp, static_cast<long long>(maxHp) * tenths / 10);
  if (hero.hp > maxHp) hero.hp = maxHp;
  return hero.hp - before;
}

int DrawMeteorCount(Rng& rng) {
  return static_cast<int>(rng.Next() % 10) + 3;
}

MeteorFlight DrawMeteorFlight(Rng& rng) {
  MeteorFlight flight;
  // The draws come in a fixed order: distance 20..69, side, then scale. Reordering them changes
  // the flights a given random sequence produces.
  flight.offset = static_cast<int>(rng.Next() % 50) + 20;
  if (rng.Next() % 2 == 1) flight.offset = -flight.offset;
  flight.scale = 3.0f + 0.2f * static_cast<float>(rng.Next() % 10);
  return flight;
}

}  // namespace dd
