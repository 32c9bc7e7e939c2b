/*
 * Turns a die throw into squares and points, then walks the run a square at a time. StartMove sets
 * the squares to walk, and NextMoveStep is to be called again after each kHop.
 */
#include "dungeon/dice.h"

namespace dd {

int DrawDiceFace(Rng& rng) {
  return static_cast<int>(rng.Next() % 6);
}

bool MovesDouble(int character) {
  return character == kNinja;
}

int StepsForFace(int face, int character) {
  const int steps = face + 1;
  return MovesDouble(character) ? steps * 2 : steps;
}

int PoisonedHp(int hp, int poisonDamage) {
  const int left = hp - poisonDamage;
  return left < 1 ? 1 : left;
}

// Face 4 takes the ninja 10 squares; at 3 points a step that scores 30.
void StartMove(RunState& run, int face, int character) {
  const int steps = StepsForFace(face, character);
  run.movePoints = steps;
  const int points = steps * run.pointsPerStep;
  run.totalScore += points;
  run.exploreScore += points;
}

MoveStep NextMoveStep(RunState& run) {
  // Tested first, so a throw ending exactly on the last square gives the boss battle, not a
  // landing.
  if (run.squaresMoved == run.trackLength) {
    run.atGoal = true;
    return MoveStep::kBossBattle;
  }
  if (run.movePoints == 0 && !run.atGoal) return MoveStep::kLanding;
  if (run.movePoints > 0 && !run.atGoal) {
    run.movePoints -= 1;
    run.squaresMoved += 1;
    return MoveStep::kHop;
  }
  return MoveStep::kNone;
}

}  // namespace dd
