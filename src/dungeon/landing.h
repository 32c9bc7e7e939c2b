#pragma once

#include "dungeon/run_state.h"
#include "platform/random.h"

namespace dd {

// What the square a move ends on raises.
enum class MapEvent {
  kNothing,
  kBattle,
  kChest,
  kPubOffer,
  kTrap,
  kAtkBuff,
  kDefBuff,
  kHeal,
  kMeditation,
  kPoisonGas,
  kHunchback,
  kGoblinShield,
};

// Every treasure 4 held turns one chance in a hundred of nothing into a chest.
int ChestTop(int treasure4Count);

// Instance events only happen from this level on; below it their band is empty.
inline constexpr int kFirstInstanceLevel = 3;

// The landing draw and, for an instance band on level 3 or deeper, its sub-draw. Marks the pub
// as found when it offers it: the pub shows itself once a run.
MapEvent DrawLanding(Rng& rng, RunState& run, int treasure4Count);

// The instance sub-draw alone; poison and the goblin shield turn to nothing once taken.
MapEvent DrawInstanceEvent(Rng& rng, const RunState& run);

}  // namespace dd
