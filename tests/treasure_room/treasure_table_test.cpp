/*
 * Checks the fixed facts about the twelve treasures: texts, maximum counts, rarity groups, the
 * count label and the share of the gauge. The tables below hold the expected values in full, so a
 * change to the game's table must be repeated here. The gauge cases are built from the same
 * maximums.
 */
#include "treasure_room/treasure_table.h"

#include <gtest/gtest.h>

#include <string>

#include "dungeon/run_end_save.h"

namespace dd {
namespace {

// most is the largest count the gauge and the label reckon with, and group runs from 0 for the
// plentiful treasures to 3 for the unique ones.
struct TreasureCase {
  int treasure;
  const char* name;
  const char* effect;
  int most;
  int group;
};

// Typos and trailing spaces are the game's own.
constexpr TreasureCase kTreasures[] = {
    {1, "EBON RING", "Effect : MAXHP + 10 as the number of treasure", 100, 0},
    {2, "CRYSTAL OF TIVAL", "Effect : Each treasure gives MAXMP + 3", 100, 0},
    {3, "SILVER POTION", "Effect : Each treasure gives HEALING + 1", 50, 0},
    {4, "STAR OF KELLOS", "Effect : Each treasure gives Finding A treasureBox rate +1%", 10, 1},
    {5, "OBSIDAN RING", "Effect : Each treasure gives DEF + 2", 10, 1},
    {6, "HARP OF GOLD", "Effect : Each treasure gives MONEY + 10 When you won a battle ", 10, 1},
    {7, "STAFF OF LIGHT", "Effect : Each treasure gives ATK + 2", 10, 2},
    {8, "JINN LAMP", "Effect : Each treasure gives LUK + 2", 10, 2},
    {9, "GIANT RUBY", "Effect : Each treasure gives MAXHP + 100", 10, 2},
    {10, "CHALICE OF BLOOD", "Effect : HEALING + 50", 1, 3},
    {11, "GOLD RING", "Effect : MONEY x 2", 1, 3},
    {12, "ENGEL SUN STAFF ", "ItemAblity : Revive Character", 1, 3},
};

TEST(TreasureTable, EveryTreasureHasItsNameEffectMaximumAndGroup) {
  for (const TreasureCase& c : kTreasures) {
    SCOPED_TRACE(c.treasure);
    // Wrapped in std::string so that the characters are compared and not the pointers.
    EXPECT_EQ(std::string(TreasureTextOf(c.treasure).name), c.name);
    EXPECT_EQ(std::string(TreasureTextOf(c.treasure).effect), c.effect);
    EXPECT_EQ(TreasureMaxCount(c.treasure), c.most);
    EXPECT_EQ(TreasureGroup(c.treasure), c.group);
    EXPECT_EQ(TreasureCountText(c.treasure, 1), "1/" + std::to_string(c.most));
  }
}

// Unknown numbers must yield empty strings, not null: EXPECT_STREQ tells the two apart.
TEST(TreasureTable, NumbersOutsideTheCollectionHaveNoTexts) {
  for (int treasure : {0, 13, -1}) {
    SCOPED_TRACE(treasure);
    EXPECT_STREQ(TreasureTextOf(treasure).name, "");
    EXPECT_STREQ(TreasureTextOf(treasure).effect, "");
    EXPECT_EQ(TreasureGroup(treasure), -1);
  }
}

TEST(TreasureTable, CountTextShowsCountOverMaximum) {
  EXPECT_EQ(TreasureCountText(1, 37), "37/100");
  EXPECT_EQ(TreasureCountText(3, 50), "50/50");
  EXPECT_EQ(TreasureCountText(10, 0), "0/1");
}

// counts starts with treasure 1 at index 0, and entries left out of a case are zero.
struct GaugeCase {
  const char* what;
  int counts[kTreasureCount];
  float share;
};

// A copy adds 1/1200 for treasures 1 to 3, 1/120 for 4 to 9 and 1/12 for 10 to 12. Everything at
// its maximum gives 250/1200 + 60/120 + 3/12 = 0.9583.
const GaugeCase kGauges[] = {
    {"nothing", {}, 0.0f},
    {"the plentiful three full", {100, 100, 50}, 250.0f / 1200.0f},
    {"one of each middle treasure", {0, 0, 0, 1, 1, 1, 1, 1, 1}, 6.0f / 120.0f},
    {"one unique treasure", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, 1.0f / 12.0f},
    {"a copy of each group's last",
     {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 1},
     1 / 1200.0f + 1 / 120.0f + 1 / 12.0f},
    {"everything", {100, 100, 50, 10, 10, 10, 10, 10, 10, 1, 1, 1}, 250 / 1200.0f + 0.5f + 0.25f},
};

TEST(TreasureTable, GaugeWeighsEachGroupByItsRarity) {
  for (const GaugeCase& c : kGauges) {
    EXPECT_NEAR(CollectionGauge(c.counts), c.share, 1e-6f) << c.what;
  }
  // Plain decimals for two cases, picked by their index in kGauges, so the order of that table
  // matters.
  EXPECT_NEAR(CollectionGauge(kGauges[1].counts), 0.2083f, 1e-4f);
  EXPECT_NEAR(CollectionGauge(kGauges[5].counts), 0.958f, 1e-3f);
}

}  // namespace
}  // namespace dd
