/*
 * Learns from the changes between two looks at a battle how hard each side strikes, and scales
 * that to other stats.
 */
#include "autoplay/battle_figures.h"

#include <algorithm>

namespace dd {
namespace {

constexpr double kPotionShare = 0.3;

}  // namespace

void BattleFigures::Watch(const RunView& run) {
  // Figures seen on one level do not carry over to another.
  if (run.level != level_) *this = BattleFigures{run.level};
  // The first look at a battle only sets the values to compare with.
  if (run.inBattle && inBattle_) {
    const int blow = lastHp_ - run.hp;
    const int hit = lastMonsterHp_ - run.monsterHp;
    // A look that saw both move cannot tell them apart; a potion or a heal moves HP up.
    if (blow > 0 && hit == 0 && (smallestBlow_ == 0 || blow < smallestBlow_)) {
      smallestBlow_ = blow;
      defAtBlow_ = run.def;
    }
    if (hit > 0 && blow == 0 && (smallestHit_ == 0 || hit < smallestHit_)) {
      smallestHit_ = hit;
      atkAtHit_ = run.atk;
    }
  }
  inBattle_ = run.inBattle;
  lastHp_ = run.hp;
  lastMonsterHp_ = run.monsterHp;
}

double BattleFigures::Worth(int atk, int def, int hp, int carried) const {
  if (!Known()) return 0;
  // A blow of 20 seen at DEF 5 counts as 14 at DEF 8; the floor of 1 rules out dividing by zero.
  const double blow = std::max(1, smallestBlow_ - 2 * (def - defAtBlow_));
  const double hit = std::max(1, smallestHit_ + 4 * (atk - atkAtHit_));
  const double life = hp * (1 + kPotionShare * std::max(0, carried));
  return life / blow * hit;
}

}  // namespace dd
