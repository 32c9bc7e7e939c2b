/*
 * Checks how one random draw becomes a boss chest's value, how that value picks a treasure from 1
 * to 12, and which sheet cell shows a treasure. The first test runs the draw and the band lookup
 * in sequence, while the other two feed values and treasure numbers in directly.
 */
#include "dungeon/run_end_boss_chest.h"

#include <gtest/gtest.h>

#include "platform/random.h"

namespace dd {
namespace {

// The expected values fit ((draw mod 10001) * 100 + 500) mod 9999. Draw 95 gives 10000 and wraps
// to 1, and draw 30010 leaves 7 and so 1200.
TEST(BossChest, OneDrawSpreadOverTheBands) {
  const struct {
    long draw;
    int value;
    int treasure;
  } cases[] = {
      {0, 500, 1},    {5, 1000, 1},    {6, 1100, 2},     {85, 9000, 9},
      {88, 9300, 10}, {90, 9500, 11},  {92, 9700, 12},   {94, 9900, 12},
      {95, 1, 1},     {10000, 600, 1}, {30010, 1200, 2},
  };
  for (const auto& c : cases) {
    ScriptedRng rng({c.draw});
    const int value = DrawBossChestValue(rng);
    EXPECT_EQ(value, c.value) << c.draw;
    EXPECT_EQ(BossChestTreasure(value), c.treasure) << value;
    EXPECT_EQ(rng.Used(), 1u);
  }
}

// A band includes its upper limit, so 1000 is still treasure 1 and 1001 is 2. Above 9000 the bands
// shrink to about a third of the width.
TEST(BossChest, BandEdges) {
  const struct {
    int value, treasure;
  } cases[] = {{0, 1},     {1000, 1},  {1001, 2},  {8000, 8},  {8001, 9},  {9000, 9},
               {9001, 10}, {9333, 10}, {9334, 11}, {9666, 11}, {9667, 12}, {9998, 12}};
  for (const auto& c : cases) EXPECT_EQ(BossChestTreasure(c.value), c.treasure) << c.value;
}

// The cells run backwards: treasures 1 to 3 sit at (128, 128) and 10 to 12 at (0, 0), while a
// multiple of three uses sheet 01.
TEST(TreasurePicture, SheetByColumnCellByGroup) {
  const struct {
    int treasure;
    const char* file;
    int x, y;
  } cases[] = {
      {1, "img_treasure03.png", 128, 128}, {3, "img_treasure01.png", 128, 128},
      {5, "img_treasure02.png", 0, 128},   {9, "img_treasure01.png", 128, 0},
      {10, "img_treasure03.png", 0, 0},    {12, "img_treasure01.png", 0, 0},
  };
  for (const auto& c : cases) {
    const PictureCell cell = TreasurePicture(c.treasure);
    EXPECT_EQ(cell.file, c.file) << c.treasure;
    EXPECT_EQ(cell.x, c.x) << c.treasure;
    EXPECT_EQ(cell.y, c.y) << c.treasure;
    EXPECT_EQ(cell.width, 128);
  }
}

}  // namespace
}  // namespace dd
