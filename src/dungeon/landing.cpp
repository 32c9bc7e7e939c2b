/*
 * Turns one random draw into the event of the square a move ends on, by testing it against rising
 * upper bounds, so the order of the tests sets the bands. Draws 3001 to 5999 go on to a second
 * draw for the instance event. The run supplies the level, the pub mark, the poison and the
 * shield.
 */
#include "dungeon/landing.h"

namespace dd {

int ChestTop(int treasure4Count) {
  // With 3 held the chest band runs from 6000 to 6799, eating into the nothing band above it.
  return 6499 + 100 * treasure4Count;
}

MapEvent DrawLanding(Rng& rng, RunState& run, int treasure4Count) {
  const long d = rng.Next() % 10001;
  if (d <= 3000) return MapEvent::kBattle;
  if (d <= 5999) {
    if (run.dungeonLevel < kFirstInstanceLevel) return MapEvent::kNothing;
    return DrawInstanceEvent(rng, run);
  }
  if (d <= ChestTop(treasure4Count)) return MapEvent::kChest;
  if (d <= 8499) return MapEvent::kNothing;
  if (run.pubFound) return MapEvent::kNothing;
  run.pubFound = true;
  return MapEvent::kPubOffer;
}

MapEvent DrawInstanceEvent(Rng& rng, const RunState& run) {
  const long f = rng.Next() % 10001;
  if (f <= 1000) return MapEvent::kTrap;
  if (f <= 2000) return MapEvent::kAtkBuff;
  if (f <= 3000) return MapEvent::kDefBuff;
  if (f <= 4000) return MapEvent::kHeal;
  if (f <= 5000) return MapEvent::kMeditation;
  if (f <= 6000) return run.poisoned ? MapEvent::kNothing : MapEvent::kPoisonGas;
  if (f <= 7000) return MapEvent::kTrap;
  if (f <= 9000) return MapEvent::kHunchback;
  return run.goblinShield > 0 ? MapEvent::kNothing : MapEvent::kGoblinShield;
}

}  // namespace dd
