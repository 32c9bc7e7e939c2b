#pragma once

#include "dungeon/run_pictures.h"

namespace dd {

class Rng;

// The boss chest of level 9 holds one treasure: one draw spread over 0..9998, then its band.
int DrawBossChestValue(Rng& rng);
int BossChestTreasure(int value);

// Treasure 1..12 as a 128 × 128 cell of one of its three sheets.
PictureCell TreasurePicture(int treasure);

// Where a piece of equipment from the chest is cut from "img_item_equipments(74x74).png": the
// frame by rarity on the top row, the item itself by picture number on its kind's row.
struct EquipmentCells {
  int frameX = 0;
  int frameY = 0;
  int itemX = 0;
  int itemY = 0;
};
constexpr int kEquipmentCell = 74;
EquipmentCells EquipmentChestCells(int rarity, int kind, int pictureNumber);

}  // namespace dd
