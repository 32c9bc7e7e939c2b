#pragma once

#include <optional>

namespace dd {

class Scene;

// What the run screen shows of a run: the hero's bars and figures, the monster's HP bar, the gold,
// the track's progress, which screen of the run is up. The same fields the headless `state` line
// reports of a run, read straight from the run's layer rather than through that line's JSON.
struct RunView {
  int level = 0;
  int area = 0;
  int hero = 0;  // the character in play
  int hp = 0;
  int maxHp = 0;
  int mp = 0;
  int maxMp = 0;
  int atk = 0;
  int def = 0;
  int luk = 0;
  int squaresMoved = 0;
  int trackLength = 0;
  int totalScore = 0;
  int runMoney = 0;
  int moneyGained = 0;
  int monsterHp = 0;  // 0 outside battle
  int monsterKind = 0;
  bool atGoal = false;
  bool inBattle = false;
  bool inPub = false;
  bool popupOpen = false;
  bool chestWaiting = false;
  bool battleResultShown = false;
  bool reelsSpinning = false;
  bool actionRunning = false;
  bool resultShown = false;
  bool bossKilled = false;
  bool diceBusy = false;

  bool operator==(const RunView& other) const;
  bool operator!=(const RunView& other) const { return !(*this == other); }
};

// The run on show in `scene`, or nothing when the scene is no run.
std::optional<RunView> ReadRun(Scene& scene);

}  // namespace dd
