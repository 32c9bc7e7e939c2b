#pragma once

#include "battle/combatants.h"
#include "platform/random.h"

namespace dd {

// Gold of a won battle: level x (1..10) + 10 per treasure 6 + the hero's money, tripled for the
// boss and then doubled by treasure 11.
int VictoryGold(Rng& rng, int dungeonLevel, int treasure06Count, int heroMoney, bool bossKilled,
                int treasure11Count);

// What the end of a turn leads to when the hero is down, tried in this order.
enum class Rescue { kNone, kRevive, kSwitch, kDeath };
Rescue DecideRescue(int heroHp, bool reviveReady, bool reviverOwned, int waitingChar);

// The turn end: clears the turn's values, says whether touches come back and what rescue runs.
struct TurnEnd {
  bool restartIdle = false;
  bool enableTouches = false;
  Rescue rescue = Rescue::kNone;
};
TurnEnd EndTurn(BattleState& battle, int heroHp, int monsterHp, bool reviveReady, bool reviverOwned,
                int waitingChar);

// The hero's ATK and DEF after a victory: back to the run's base values.
void RestoreAfterVictory(CombatHero& hero, int baseAtk, int baseDef);

// Closing a battle however it ended: the Focus buff goes (a dead hero also gives back its ATK).
// Returns true when the aura must be taken off.
bool CloseBattleBuff(BattleState& battle, CombatHero& hero, bool heroDied);

}  // namespace dd
