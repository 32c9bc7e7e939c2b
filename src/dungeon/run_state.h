#pragma once

#include "state/info.h"

namespace dd {

// Everything a run keeps outside the hero itself and the nodes on screen. One run is one
// MapLayer; nothing here survives the run except what the run writes back to g_Info and the store.
struct RunState {
  int dungeonLevel = 1;
  int trackLength = 10;
  int squaresMoved = 0;
  int progressShown = 0;
  int movePoints = 0;
  bool atGoal = false;
  bool diceBusy = false;

  int totalScore = 0;
  int shownScore = 0;
  int bestScoreAtStart = 0;
  int pointsPerStep = 100;
  int pointsPerKill = 200;
  int exploreScore = 0;
  int killScore = 0;

  int runMoney = 0;
  int moneyGained = 0;

  bool poisoned = false;
  int poisonDamage = 0;
  // The DEF the goblin shield adds in every battle; 0 while it has not been found.
  int goblinShield = 0;

  bool pubFound = false;
  bool inPub = false;
  bool popupOpen = false;
  bool chestWaiting = false;
  int chestPoints = 0;
  // Indexed by treasure number − 1.
  bool runTreasureFound[kTreasureCount] = {};
  int runTreasureCount[kTreasureCount] = {};

  bool bossKilled = false;
  bool resultShown = false;
  bool waitingHeroActive = false;
  bool reviveReady = false;

  bool coinShower = false;
  int coinsDropped = 0;
  int coinsToDrop = 0;

  bool inBattle = false;
  bool bagOpen = false;
  bool actionRunning = false;
  bool reelsSpinning = false;
  bool reelsStopping = false;
  bool battleResultShown = false;

  // Set when a touch begins on a button, acted on when the touch ends.
  bool diceButtonPressed = false;
  bool resultBackPressed = false;
  bool resultShopPressed = false;
  bool bagButtonPressed = false;
  bool pubSpinPressed = false;
  bool pubExitPressed = false;
  bool reelStopPressed = false;
  bool battleButtonPressed = false;
  bool chanceButtonPressed = false;
  bool battleResultTouched = false;

  // Taken from the hero each time one is built.
  int maxHp = 0;
  int maxMp = 0;
  int shownHp = 0;
  int shownMp = 0;
  int baseAtk = 0;
  int baseDef = 0;
};

int TrackLength(int dungeonLevel);

// The state a run starts with, parameterised by the record. Seeding the generator is left to the
// caller, which owns the clock.
RunState NewRunState(const Info& info);

// Fills the hero-derived fields from a freshly built hero.
void TakeHero(RunState& run, int hp, int mp, int atk, int def);

// The character on the track: the waiting companion once it has taken over.
int ActiveCharacter(const RunState& run, const Info& info);

}  // namespace dd
