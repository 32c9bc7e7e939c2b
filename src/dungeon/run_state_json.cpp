/*
 * Flattens the run's state and the two snapshots into one JSON object without nesting. It only
 * reads its arguments, so it can be called at any moment of a run.
 */
#include "dungeon/run_state_json.h"

namespace dd {

// Current hp and mp come from the hero snapshot but their maxima from the run; the run's shownHp
// and shownMp are not reported.
nlohmann::json RunStateJson(const RunState& run, int dungeonArea, const HeroSnapshot& hero,
                            const MonsterSnapshot& monster) {
  const bool battle = run.inBattle;
  // The library makes an object of this list only while each entry is a pair that begins with a
  // string; one entry of another shape would turn the whole result into an array.
  return {
      {"level", run.dungeonLevel},
      {"area", dungeonArea},
      {"hero", hero.character},
      {"hp", hero.hp},
      {"maxHp", run.maxHp},
      {"mp", hero.mp},
      {"maxMp", run.maxMp},
      {"atk", hero.atk},
      {"def", hero.def},
      {"luk", hero.luk},
      {"squaresMoved", run.squaresMoved},
      {"trackLength", run.trackLength},
      {"atGoal", run.atGoal},
      {"totalScore", run.totalScore},
      {"runMoney", run.runMoney},
      {"moneyGained", run.moneyGained},
      {"inBattle", run.inBattle},
      {"inPub", run.inPub},
      {"popupOpen", run.popupOpen},
      {"chestWaiting", run.chestWaiting},
      {"battleResultShown", run.battleResultShown},
      {"reelsSpinning", run.reelsSpinning},
      {"actionRunning", run.actionRunning},
      {"resultShown", run.resultShown},
      {"bossKilled", run.bossKilled},
      {"monsterHp", battle ? monster.hp : 0},
      {"monsterKind", battle ? monster.kind : 0},
      {"diceBusy", run.diceBusy},
      {"poisoned", run.poisoned},
      {"goblinShield", run.goblinShield},
      {"pubFound", run.pubFound},
  };
}

}  // namespace dd
