/*
 * Builds a run's starting state from the record and later copies a hero's values into it.
 * NewRunState leaves the hero fields at 0, so TakeHero has to follow before maxHp or maxMp means
 * anything.
 */
#include "dungeon/run_state.h"

#include <algorithm>

namespace dd {

namespace {

constexpr int kSquaresPerLevel = 10;
constexpr int kReviverTreasure = 12;

}  // namespace

int TrackLength(int dungeonLevel) {
  return dungeonLevel * kSquaresPerLevel;
}

RunState NewRunState(const Info& info) {
  RunState run;
  // A recorded level of 0 or less starts as level 1, so the track has at least 10 squares.
  run.dungeonLevel = std::max(1, info.dungeonLv);
  run.trackLength = TrackLength(run.dungeonLevel);
  run.bestScoreAtStart = info.bestScore;
  run.runMoney = info.money;
  run.reviveReady = info.treasureCount[kReviverTreasure - 1] > 0;
  return run;
}

void TakeHero(RunState& run, int hp, int mp, int atk, int def) {
  run.maxHp = hp;
  run.shownHp = hp;
  run.maxMp = mp;
  run.shownMp = mp;
  run.baseAtk = atk;
  run.baseDef = def;
}

int ActiveCharacter(const RunState& run, const Info& info) {
  return run.waitingHeroActive ? info.waitingChar : info.selectedChar;
}

}  // namespace dd
