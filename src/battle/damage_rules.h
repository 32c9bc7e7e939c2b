#pragma once

#include "battle/combatants.h"
#include "platform/random.h"

namespace dd {

constexpr int kBombDamage = 300;

// What one blow did to the monster. `killed` is true only for the blow that took the monster
// from alive to dead, so a second blow or tick on a corpse never starts a second victory.
struct BlowResult {
  int damage = 0;
  bool killed = false;
  bool bossKilled = false;
  bool buffEnded = false;  // the Focus buff ran out: take the aura away
};

// One hit of the hero: damage by ATK x factor + bonus against DEF + the goblin shield, times
// battleAction, chance and the critical; a bomb is 300 whatever the rest gave; Fury costs HP and
// pours the hero's MP into the blow. Then the Focus buff counts down.
BlowResult DealHeroDamage(Rng& rng, BattleState& battle, CombatHero& hero, MonsterStats& monster,
                          int goblinShield, int bonus, float factor);

// The first blow of Ambush: no bomb, Fury or buff; it spends the critical and draws a new one for
// the blow after it.
BlowResult DealAmbushFirstHit(Rng& rng, BattleState& battle, const CombatHero& hero,
                              MonsterStats& monster, int goblinShield, int bonus, float factor);

// One hit of the monster on the hero; spends the chance. Returns the damage dealt.
int DealMonsterDamage(Rng& rng, BattleState& battle, const MonsterStats& monster, CombatHero& hero);

// Takes the damage off the monster and notes it, and whether this took the monster's life.
void StrikeMonster(MonsterStats& monster, int damage, BlowResult& result);

// The Focus buff loses a charge; returns true when it ran out (and gave back its ATK).
bool CountDownFocusBuff(BattleState& battle, CombatHero& hero);

}  // namespace dd
