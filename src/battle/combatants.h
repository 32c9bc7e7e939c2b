#pragma once

#include "characters/player_stats.h"

namespace dd {

// The battle works on the hero's own record.
using CombatHero = PlayerStats;

// A monster's battle record; every status starts cleared.
struct MonsterStats {
  int hp = 0;
  int atk = 0;
  int def = 0;
  int luk = 0;
  int kind = 0;
  int poisonPerTurn = 0;
  int poisonTurns = 0;
  bool fainted = false;
  int faintTurns = 0;
  int atkDownTurns = 0;
  int bleedPerTurn = 0;
  int bleedTurns = 0;
};

// What the battle adds to the run screen's own state. Values live across the battles of a run
// unless a rule resets them; `monsterAttackCount` and `furyFlags` in particular outlive a battle.
struct BattleState {
  int monsterMaxHp = 0;
  int monsterShownHp = 0;
  int monsterOrigAtk = 0;
  // 1 or 2: the hero acts (2 = three hero symbols); 3 or 4: the monster; it is also the multiplier.
  int battleAction = 0;
  // 0 plain attack, 1..3 the armed skill.
  int attackType = 0;
  bool chanceActive = false;
  bool criticalHit = false;
  int attackResult = 0;
  int monsterAttackCount = 0;
  bool bombThrown = false;
  bool furyFlags[3] = {};
  int buffAtkGain = 0;
  // The monk's Focus aura hangs on the hero frame; its presence, not `buffActive`, drives the
  // aura rule after her attacks.
  bool focusAura = false;
};

// attackResult values.
constexpr int kHeroHit = 0;
constexpr int kMonsterHit = 1;
constexpr int kHeroMissed = 4;
constexpr int kMonsterMissed = 5;

// The character who fights: the waiting one once it has taken over.
inline int ActiveCharacter(bool waitingHeroActive, int selectedChar, int waitingChar) {
  return waitingHeroActive ? waitingChar : selectedChar;
}

// Levels 1..10 index the skill tables; anything else reads the first entry.
inline int SkillIndex(int level) {
  return level >= 1 && level <= 10 ? level - 1 : 0;
}
inline bool SkillLevelValid(int level) {
  return level >= 1 && level <= 10;
}

// Luck is a modulus; a record that lost it must not divide by zero.
inline long SafeModulus(long m) {
  return m < 1 ? 1 : m;
}

}  // namespace dd
