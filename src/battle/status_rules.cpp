/*
 * Decides the lasting effects of a battle turn: laying them on the monster after a hero attack,
 * then counting them down. Laying writes an amount and a turn count into MonsterStats; the later
 * steps read the same fields, so the turn counts carry all the state between calls. Hero healing
 * and hiding are counted on CombatHero in the same way.
 */
#include "battle/status_rules.h"

#include "battle/damage_rules.h"
#include "state/saturating.h"

namespace dd {

// Yields 0 for a null record or a number out of range. Skills count from 1 but are stored from 0.
int AttackContext::SkillLevel(int c, int skill) const {
  if (!info || c < 0 || c >= kCharacterCount || skill < 1 || skill > 3) return 0;
  return info->skillLv[c][skill - 1];
}

bool LayBleeding(const BattleState& battle, const AttackContext& who, MonsterStats& monster) {
  if (battle.attackType != 1 || battle.attackResult == kHeroMissed || who.character != kWarrior ||
      monster.hp < 1) {
    // Leaves an earlier bleeding as it was.
    return false;
  }
  // A twentieth of what the hit left, for as many turns as Rush's level gives.
  monster.bleedPerTurn = monster.hp / 20;
  // A null record reads as level 0, so the validity check also keeps the next line from following
  // a null pointer.
  int s = who.SkillLevel(kWarrior, 1);
  monster.bleedTurns = SkillLevelValid(s) ? who.info->rushBleedTurns[s - 1] : 1;
  return true;
}

bool LayPoison(Rng& rng, const CombatHero& hero, MonsterStats& monster) {
  if (hero.poison == 0 || monster.hp < 1) return false;
  // The draw gives 1..199 and must fall below the hero's poison: with 50, the values 1..49 lay it.
  // A new success replaces the damage and starts again at 4 turns.
  long r = rng.Next() % 199 + 1;
  if (r >= hero.poison) return false;
  monster.poisonPerTurn = hero.poison;
  monster.poisonTurns = 4;
  return true;
}

bool LayFainting(Rng& rng, const BattleState& battle, const AttackContext& who,
                 const CombatHero& hero, MonsterStats& monster) {
  if (battle.attackType == 0 && hero.fainting != 0 && monster.hp >= 1) {
    long r = rng.Next() % 200 + 1;
    if (hero.fainting <= r) return false;
    monster.fainted = true;
    monster.faintTurns = 1;
    return true;
  }
  // The skills' fainting rolls even after a miss or on a corpse, where it does no harm.
  if (who.character == kMonk && battle.attackType == 3) {
    int s = who.SkillLevel(kMonk, 3);
    if (rng.Next() % 101 >= 50 - s) return false;
    monster.fainted = true;
    monster.faintTurns = 1;
    return true;
  }
  if (who.character == kMage && battle.attackType == 1) {
    int s = who.SkillLevel(kMage, 1);
    if (rng.Next() % 101 >= 50 - s) return false;
    monster.fainted = true;
    monster.faintTurns = s > 5 ? 2 : 1;
    return true;
  }
  return false;
}

int LoweredAttack(int atk, int skillLevel) {
  if (!SkillLevelValid(skillLevel)) return atk;
  // The cut is taken in doubles and truncated, so 100 at level 10 comes to 43, not 44: the
  // factor 0.56 is a hair above itself in binary.
  static constexpr double kCut[] = {0.20, 0.24, 0.28, 0.32, 0.36, 0.40, 0.44, 0.48, 0.52, 0.56};
  return static_cast<int>(atk - atk * kCut[skillLevel - 1]);
}

// Refuses while an earlier cut still runs, so cuts never stack and the 4 turns are not renewed.
bool LayAttackDown(const BattleState& battle, const AttackContext& who, MonsterStats& monster) {
  if (battle.attackType != 2 || battle.attackResult == kHeroMissed || who.character != kMage ||
      monster.hp <= 0 || monster.atkDownTurns >= 1) {
    return false;
  }
  monster.atk = LoweredAttack(monster.atk, who.SkillLevel(kMage, 2));
  monster.atkDownTurns = 4;
  return true;
}

bool TickAttackDown(const BattleState& battle, MonsterStats& monster) {
  if (monster.atkDownTurns < 1) return false;
  monster.atkDownTurns -= 1;
  if (monster.atkDownTurns != 0) return false;
  // Restored from the battle's saved value, because the truncated cut cannot be reversed exactly.
  monster.atk = battle.monsterOrigAtk;
  return true;
}

namespace {

// Takes the turn counter by reference so that bleeding and poison share one path. An amount of 0
// returns early and spends no turn. The focus buff is counted down on each tick, so a turn with
// both effects does it twice.
TickResult Tick(int perTurn, int& turns, BattleState& battle, CombatHero& hero,
                MonsterStats& monster) {
  TickResult result;
  if (perTurn == 0 || turns < 1) return result;
  turns -= 1;
  result.ticked = true;
  result.turnsLeft = turns;
  StrikeMonster(monster, perTurn, result);
  result.buffEnded = CountDownFocusBuff(battle, hero);
  return result;
}

}  // namespace

TickResult TickBleeding(BattleState& battle, CombatHero& hero, MonsterStats& monster) {
  return Tick(monster.bleedPerTurn, monster.bleedTurns, battle, hero, monster);
}

TickResult TickPoison(BattleState& battle, CombatHero& hero, MonsterStats& monster) {
  return Tick(monster.poisonPerTurn, monster.poisonTurns, battle, hero, monster);
}

// Changes the monster, so call it once per turn, and before the ticks: a last tick brings its
// turns to 0 and would then get no weight.
MonsterTurnPlan PlanMonsterTurn(const CombatHero& hero, MonsterStats& monster) {
  MonsterTurnPlan plan;
  plan.bleedWeight = monster.bleedPerTurn != 0 && monster.bleedTurns > 0 ? 1 : 0;
  plan.poisonWeight = monster.poisonPerTurn != 0 && monster.poisonTurns > 0 ? 1 : 0;
  // The flag stays set after the last turn is spent; the count is what ends the faint.
  bool fainted = monster.fainted && monster.faintTurns >= 1;
  bool hidden = hero.hideTurns >= 1;
  plan.attacks = !fainted && !hidden;
  if (fainted) {
    plan.faintSkip = true;
    monster.faintTurns -= 1;
    plan.faintTurnsLeft = monster.faintTurns;
  }
  return plan;
}

bool TickHealing(CombatHero& hero, int maxHp) {
  if (hero.heal == 0) return false;
  // Saturating first keeps a huge heal from wrapping before the cap: 180 + 50 with a maximum of
  // 200 ends at 200.
  hero.hp = SaturatingAdd(hero.hp, hero.heal);
  if (hero.hp > maxHp) hero.hp = maxHp;
  return true;
}

HideTick TickHiding(CombatHero& hero, int activeCharacter) {
  HideTick tick;
  if (hero.hideTurns == 0) return tick;
  hero.hideTurns -= 1;
  tick.ticked = true;
  tick.turnsLeft = hero.hideTurns;
  tick.reappears = hero.hideTurns == 0 && activeCharacter == kNinja;
  return tick;
}

LayingPauses PlanLayingPauses(const BattleState& battle, int activeCharacter,
                              const CombatHero& hero, const MonsterStats& monster) {
  LayingPauses p;
  bool alive = monster.hp > 0;
  bool rushLanded = activeCharacter == kWarrior && battle.attackType == 1 &&
                    battle.attackResult != kHeroMissed && alive;
  p.afterBleeding = rushLanded ? 0.1 : 0;
  p.afterPoison = hero.poison != 0 && alive ? 1 : 0;
  bool skillFaint = (activeCharacter == kMonk && battle.attackType == 3) ||
                    (activeCharacter == kMage && battle.attackType == 1);
  // Depends on whether fainting could be rolled, not on its success; the skills count even on a
  // dead monster, as LayFainting rolls for them there too.
  p.afterFainting = (hero.fainting != 0 && alive) || skillFaint ? 1 : 0;
  p.afterAttackDown = activeCharacter == kMage && battle.attackType == 2 ? 1 : 0;
  return p;
}

}  // namespace dd
