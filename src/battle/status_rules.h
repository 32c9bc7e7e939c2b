#pragma once

#include "battle/combatants.h"
#include "battle/damage_rules.h"
#include "platform/random.h"
#include "state/info.h"

namespace dd {

// Who attacked and with what: the laying rules look at the active hero and its skill levels.
struct AttackContext {
  int character = 0;  // the active hero
  const Info* info = nullptr;
  int SkillLevel(int character, int skill) const;
};

// Laying after a hero attack, in the order the turn runs them. Each returns true when it laid.
bool LayBleeding(const BattleState& battle, const AttackContext& who, MonsterStats& monster);
bool LayPoison(Rng& rng, const CombatHero& hero, MonsterStats& monster);
bool LayFainting(Rng& rng, const BattleState& battle, const AttackContext& who,
                 const CombatHero& hero, MonsterStats& monster);
bool LayAttackDown(const BattleState& battle, const AttackContext& who, MonsterStats& monster);

// The mage's IceBall: ATK after the cut at her skill-2 level (unchanged outside 1..10).
int LoweredAttack(int atk, int skillLevel);

// A damage-over-time tick at the start of the monster's turn.
// A tick wounds the monster as a blow does.
struct TickResult : BlowResult {
  bool ticked = false;
  int turnsLeft = 0;  // shown on the effect's icon; the icon goes at 0
};
TickResult TickBleeding(BattleState& battle, CombatHero& hero, MonsterStats& monster);
TickResult TickPoison(BattleState& battle, CombatHero& hero, MonsterStats& monster);

// After a turn in which the monster attacked; returns true when its ATK came back.
bool TickAttackDown(const BattleState& battle, MonsterStats& monster);

// The monster's turn skips its attack while fainted or while the hero hides. A fainting skip
// spends one fainting turn.
struct MonsterTurnPlan {
  bool attacks = true;
  bool faintSkip = false;
  int faintTurnsLeft = 0;
  double bleedWeight = 0;
  double poisonWeight = 0;
};
MonsterTurnPlan PlanMonsterTurn(const CombatHero& hero, MonsterStats& monster);

// Before each hero attack. Returns true when healing was shown.
bool TickHealing(CombatHero& hero, int maxHp);

// Before each hero attack and after each monster turn.
struct HideTick {
  bool ticked = false;
  int turnsLeft = 0;
  bool reappears = false;  // the ninja fades back in and loses the icon
};
HideTick TickHiding(CombatHero& hero, int activeCharacter);

// The pauses between the laying steps after a hero attack, as weights of 0.6 s.
struct LayingPauses {
  double afterBleeding = 0;
  double afterPoison = 0;
  double afterFainting = 0;
  double afterAttackDown = 0;
};
LayingPauses PlanLayingPauses(const BattleState& battle, int activeCharacter,
                              const CombatHero& hero, const MonsterStats& monster);

}  // namespace dd
