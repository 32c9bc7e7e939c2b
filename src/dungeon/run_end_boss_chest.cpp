#include "dungeon/run_end_boss_chest.h"

#include "platform/random.h"

namespace dd {

int DrawBossChestValue(Rng& rng) {
  return static_cast<int>(((rng.Next() % 10001) * 100 + 500) % 9999);
}

int BossChestTreasure(int value) {
  // Nine treasures of a thousand each, then the three rarest a third of the rest each.
  static constexpr int kUpperEnds[] = {1000, 2000, 3000, 4000, 5000, 6000,
                                       7000, 8000, 9000, 9333, 9666};
  int treasure = 1;
  for (int end : kUpperEnds) {
    if (value <= end) return treasure;
    ++treasure;
  }
  return treasure;
}

PictureCell TreasurePicture(int treasure) {
  static constexpr const char* kSheets[3] = {"img_treasure03.png", "img_treasure02.png",
                                             "img_treasure01.png"};
  if (treasure < 1 || treasure > 12) treasure = 1;
  const int column = (treasure - 1) % 3;  // which sheet
  const int group = (treasure - 1) / 3;   // which cell of it
  static constexpr int kCellX[4] = {128, 0, 128, 0};
  static constexpr int kCellY[4] = {128, 128, 0, 0};
  return {kSheets[column], kCellX[group], kCellY[group], 128, 128};
}

}  // namespace dd
