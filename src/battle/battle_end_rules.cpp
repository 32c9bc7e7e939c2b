/*
 * Decides what a finished turn or battle leaves behind, without touching the screen: gold, rescue,
 * and the values to reset.
 */
#include "battle/battle_end_rules.h"

namespace dd {

int VictoryGold(Rng& rng, int dungeonLevel, int treasure06Count, int heroMoney, bool bossKilled,
                int treasure11Count) {
  // Level 3 with a draw of 7 gives 3 x 8 = 24; two of treasure 6 and 6 money make 50. The boss
  // lifts it to 150, treasure 11 to 300, however many are held.
  int gold =
      dungeonLevel * (static_cast<int>(rng.Next() % 10) + 1) + 10 * treasure06Count + heroMoney;
  if (bossKilled) gold *= 3;
  if (treasure11Count > 0) gold *= 2;
  return gold;
}

Rescue DecideRescue(int heroHp, bool reviveReady, bool reviverOwned, int waitingChar) {
  if (heroHp >= 1) return Rescue::kNone;
  if (reviveReady) return Rescue::kRevive;
  // A waitingChar of -1 means nobody is waiting, so owning the reviver alone is not enough.
  if (reviverOwned && waitingChar != -1) return Rescue::kSwitch;
  return Rescue::kDeath;
}

TurnEnd EndTurn(BattleState& battle, int heroHp, int monsterHp, bool reviveReady, bool reviverOwned,
                int waitingChar) {
  TurnEnd end;
  end.restartIdle = heroHp > 0;
  battle.attackType = 0;
  battle.chanceActive = false;
  battle.criticalHit = false;
  end.enableTouches = monsterHp > 0 && heroHp > 0;
  battle.bombThrown = false;
  end.rescue = DecideRescue(heroHp, reviveReady, reviverOwned, waitingChar);
  return end;
}

void RestoreAfterVictory(CombatHero& hero, int baseAtk, int baseDef) {
  hero.atk = baseAtk;
  hero.def = baseDef;
}

bool CloseBattleBuff(BattleState& battle, CombatHero& hero, bool heroDied) {
  if (!hero.buffActive) return false;
  hero.buffActive = false;
  battle.focusAura = false;
  // Only for the dead: a victory has already set ATK back to its base, and subtracting the gain
  // there would take it twice.
  if (heroDied) hero.atk -= battle.buffAtkGain;
  return true;
}

}  // namespace dd
