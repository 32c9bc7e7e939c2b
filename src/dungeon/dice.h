#pragma once

#include "dungeon/run_state.h"
#include "platform/random.h"

namespace dd {

// Shown over the die when the ninja's throw counts double.
inline constexpr const char* kDoubleMoveNotice = " X2 ";

// A face 0..5, standing for 1..6 pips.
int DrawDiceFace(Rng& rng);

// The ninja walks twice what the die shows.
bool MovesDouble(int character);
int StepsForFace(int face, int character);

// HP after one throw while poisoned: the gas never kills, it leaves at least 1 HP.
int PoisonedHp(int hp, int poisonDamage);

// Starts the move of a throw: the squares to walk, and their points scored at once.
void StartMove(RunState& run, int face, int character);

enum class MoveStep {
  kBossBattle,  // the last square is reached; any squares left of the throw are dropped
  kHop,         // one square further; the screen animates it and asks again
  kLanding,     // the move ended short of the goal: draw the landing event
  kNone,        // nothing left to do
};

// One call of the move machine; advances the run by at most one square.
MoveStep NextMoveStep(RunState& run);

}  // namespace dd
