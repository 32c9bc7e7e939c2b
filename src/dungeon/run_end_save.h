#pragma once

#include <optional>

#include "state/equipment_record.h"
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

// What the boss chest of a won run holds, made at the kill so that it is saved with the win.
struct BossChest {
  int treasure = 0;                     // level 9: the treasure 1..12; 0 elsewhere
  std::optional<EquipmentRecord> item;  // other levels: the new piece; its slot once stored
};

struct RunEndRecord {
  bool bossKilled = false;
  // Already raised by the hero's score option.
  int totalScore = 0;
  int runMoney = 0;
  RunTreasures treasures;
  // After a boss kill: the level and area whose clear flag is set, and the chest when offered.
  int level = 0;
  int area = 0;
  BossChest* chest = nullptr;
};

// What the end of every run keeps, in this order: after a boss kill the clear flag of its level
// and area and the run's treasures; the best score when beaten; the run's purse; the boss chest's
// treasure or item. Then the store is flushed. The treasures reach the record at the next hub
// visit, the score and the gold at once.
// All of it is saved or none (and then the record keeps its score and gold, and the chest's item
// has slot 0): false for none.
bool SaveRunEnd(KeyValueStore& store, Info& info, const RunEndRecord& run);

}  // namespace dd
