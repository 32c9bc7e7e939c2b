#pragma once

#include "autoplay/run_view.h"

namespace dd {

// What the battles of the level being played have shown on screen: the smallest blow a monster
// landed on the hero and the smallest hit the hero landed on a monster, each with the hero's
// DEF or ATK at the time. From them, what a set of stats is worth against those monsters.
class BattleFigures {
 public:
  BattleFigures() = default;
  // Every look at a run.
  void Watch(const RunView& run);

  bool Known() const { return smallestBlow_ > 0 && smallestHit_ > 0; }
  // Blows survived times the damage of a hit: a blow loses 2 for each point of DEF, a hit gains
  // 4 for each point of ATK; every potion carried gives back 30 % of the HP. 0 while not Known.
  double Worth(int atk, int def, int hp, int carried) const;

 private:
  explicit BattleFigures(int level) : level_(level) {}

  int level_ = 0;
  bool inBattle_ = false;
  int lastHp_ = 0;
  int lastMonsterHp_ = 0;
  int smallestBlow_ = 0;
  int defAtBlow_ = 0;
  int smallestHit_ = 0;
  int atkAtHit_ = 0;
};

}  // namespace dd
