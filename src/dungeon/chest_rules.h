#pragma once

#include <string>

#include "dungeon/run_end_save.h"
#include "dungeon/run_state.h"

namespace dd {

class Rng;
class KeyValueStore;

// One draw spread over 0..9998; a chest's band is read from it.
int DrawChestValue(Rng& rng);

// What a chest found on the track holds. Treasure 9 has no band of its own: it comes with 8.
struct LandingChestLoot {
  int treasureLevel = 1;
  // The treasures recorded, in order; 0 marks an unused place.
  int treasures[2] = {};
  // The chest shows the last treasure it recorded.
  int shownTreasure = 1;
  int points = 0;
  int gold = 0;
};

LandingChestLoot LandingChestFor(int value);

// Draws and pays a chest found on the track: its treasures go to the run only, its gold to the
// run, the record and the stored purse at once, so that a later death keeps the gold. The points
// are left in chestPoints for the score notice to add.
LandingChestLoot OpenLandingChest(Rng& rng, RunState& run, Info& info, KeyValueStore* store);

// The chests' finds of a run as the save takes them.
RunTreasures TreasuresOfRun(const RunState& run);

std::string ChestGoldText(int gold);
std::string ChestScoreText(int points);
extern const char* const kChestExitQuestion;

}  // namespace dd
