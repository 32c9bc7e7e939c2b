#pragma once

#include "dungeon/run_pictures.h"

namespace dd {

class Rng;

// The boss chest of level 9 holds one treasure: one draw spread over 0..9998, then its band.
int DrawBossChestValue(Rng& rng);
int BossChestTreasure(int value);

// Treasure 1..12 as a 128 × 128 cell of one of its three sheets.
PictureCell TreasurePicture(int treasure);

}  // namespace dd
