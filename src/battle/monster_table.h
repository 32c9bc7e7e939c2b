#pragma once

#include <string>

#include "battle/combatants.h"
#include "platform/random.h"

namespace dd {

constexpr int kBossKind = 4;
constexpr int kFinalLevel = 10;

struct MonsterBaseStats {
  int hp = 0;
  int atk = 0;
  int def = 0;
  int luk = 0;
};

// Stats by dungeon level (1..10), kind (1..3, 4 the boss) and area; an area other than 2 or 3
// reads area 1. Anything out of range gives zero stats.
MonsterBaseStats MonsterBaseStatsFor(int level, int kind, int area);

// A fresh monster record with its statuses cleared.
MonsterStats MakeMonster(int level, int kind, int area);

// The kind to fight: the boss at the goal (no draw), otherwise 1..3 with equal odds.
int DrawMonsterKind(Rng& rng, bool atGoal);

// The kind's 256 x 256 cell in its level's 512 x 512 sheet (the sheet is the run's to load).
struct MonsterCell {
  int x = 0;
  int y = 0;
  int w = 256;
  int h = 256;
};
MonsterCell MonsterCellFor(int kind);

// The level-10 boss, the red dragon, breathes fire instead of slashing.
inline bool UsesFireAttack(int level, int kind) {
  return level == kFinalLevel && kind == kBossKind;
}

// Battle music: the final boss has its own tune.
const char* BattleMusic(int level, bool atGoal);

}  // namespace dd
