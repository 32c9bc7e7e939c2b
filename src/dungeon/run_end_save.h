#pragma once

#include "state/info.h"

namespace dd {

class KeyValueStore;

// The most of one treasure (1..12) the collection can hold; 0 for a number outside 1..12.
int TreasureMaxCount(int treasure);

// What a run found in its landing chests, by treasure number − 1.
struct RunTreasures {
  bool found[kTreasureCount] = {};
  int count[kTreasureCount] = {};
};

// Adds the run's treasures to the stored collection, each count cut to its treasure's maximum.
// Used by leaving the dungeon after a chest and by the boss kill; a death saves none.
void SaveRunTreasures(KeyValueStore& store, const RunTreasures& treasures);

// Adds one treasure from the boss chest of level 9, cut to its maximum.
void SaveOneTreasure(KeyValueStore& store, int treasure);

struct RunEndRecord {
  bool bossKilled = false;
  // Already raised by the hero's score option.
  int totalScore = 0;
  int runMoney = 0;
  RunTreasures treasures;
};

// What the end of every run keeps: the treasures after a boss kill, the best score when beaten
// and the run's purse; then the store is flushed. The treasures reach the record at the next
// hub visit, the score and the gold at once.
// All of it is saved or none (and then the record keeps its score and gold): false for none.
bool SaveRunEnd(KeyValueStore& store, Info& info, const RunEndRecord& run);

}  // namespace dd
