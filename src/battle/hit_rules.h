#pragma once

#include "battle/combatants.h"
#include "platform/random.h"

namespace dd {

// The hero's roll for one hitting step; sets attackResult and returns whether it landed. Only a
// hero action (battleAction 0..2) rolls: anything else leaves the last result standing.
bool RollHeroHit(Rng& rng, BattleState& battle, const CombatHero& hero);

// The monster's roll for its attack step (battleAction 3..5).
bool RollMonsterHit(Rng& rng, BattleState& battle, const MonsterStats& monster);

// Once per hero turn, before anything else.
bool RollCritical(Rng& rng, int hitRate);

}  // namespace dd
