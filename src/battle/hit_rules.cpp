/*
 * Rolls whether a blow lands and whether it is critical, keeping the hit result in the battle
 * state.
 */
#include "battle/hit_rules.h"

namespace dd {

bool RollHeroHit(Rng& rng, BattleState& battle, const CombatHero& hero) {
  if (battle.battleAction < 0 || battle.battleAction > 2) return battle.attackResult != kHeroMissed;
  battle.attackResult = kHeroHit;
  long r = rng.Next() % 101 + hero.luk + hero.hitRate;
  // With luck 5 and hit rate 10, draws 0 to 19 miss; from a sum of 35 up, nothing misses.
  if (r < 35) battle.attackResult = kHeroMissed;
  return battle.attackResult != kHeroMissed;
}

bool RollMonsterHit(Rng& rng, BattleState& battle, const MonsterStats& monster) {
  if (battle.battleAction < 3 || battle.battleAction > 5) {
    return battle.attackResult != kMonsterMissed;
  }
  battle.attackResult = kMonsterHit;
  long r = rng.Next() % 101 + monster.luk;
  // Luck 10 leaves draws 0 to 44 as misses.
  if (r < 55) battle.attackResult = kMonsterMissed;
  return battle.attackResult != kMonsterMissed;
}

bool RollCritical(Rng& rng, int hitRate) {
  // The draw is 0 to 98: a rate of 0 never succeeds, 99 or more succeeds every time.
  return rng.Next() % 99 < hitRate;
}

}  // namespace dd
