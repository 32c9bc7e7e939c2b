/*
 * Checks a chest on the track from its draw to the saved treasure, using scripted draws, a fresh
 * run state and an in-memory store. A draw becomes a value, the value selects the loot, and
 * opening the chest credits gold to the run and the purse straight away. Treasures stay in the run
 * state until a separate save moves them to the store, so the tests look at the store both before
 * and after that step.
 */
#include "dungeon/chest_rules.h"

#include <gtest/gtest.h>

#include "hub/memory_store.h"
#include "platform/random.h"
#include "state/data_keys.h"

namespace dd {
namespace {

TEST(LandingChest, DrawsOneValueAndReadsItsBand) {
  // Each draw is chosen to land on a band edge; the draw is reduced by 10001 first.
  const struct {
    long draw;
    int value;
    // Level 9 never appears here: values 9940 to 9971 give level 8 with treasures 8 and 9
    // together, and 9972 moves on to level 10. A second treasure of 0 means there is none.
    int level;
    int first, second, shown;
    int points, gold;
  } cases[] = {
      {9994, 0, 1, 1, 0, 1, 500, 100},           {55, 6000, 1, 1, 0, 1, 500, 100},
      {10001 + 155, 6001, 2, 2, 0, 2, 600, 200}, {75, 8000, 2, 2, 0, 2, 600, 200},
      {175, 8001, 3, 3, 0, 3, 700, 300},         {185, 9001, 4, 4, 0, 4, 800, 400},
      {190, 9501, 5, 5, 0, 5, 900, 500},         {5192, 9751, 6, 6, 0, 6, 1000, 600},
      {7693, 9876, 7, 7, 0, 7, 1100, 700},       {3994, 9939, 7, 7, 0, 7, 1100, 700},
      {4094, 9940, 8, 8, 9, 9, 1300, 900},       {5094, 9950, 8, 8, 9, 9, 1300, 900},
      {7194, 9971, 8, 8, 9, 9, 1300, 900},       {7294, 9972, 10, 10, 0, 10, 1400, 1000},
      {8994, 9989, 11, 11, 0, 11, 1500, 1200},   {9694, 9996, 11, 11, 0, 11, 1500, 1200},
      {9794, 9997, 12, 12, 0, 12, 20000, 10000}, {9894, 9998, 12, 12, 0, 12, 20000, 10000},
  };
  for (const auto& c : cases) {
    ScriptedRng rng({c.draw});
    const int value = DrawChestValue(rng);
    ASSERT_EQ(value, c.value) << c.draw;
    const LandingChestLoot loot = LandingChestFor(value);
    EXPECT_EQ(loot.treasureLevel, c.level) << value;
    EXPECT_EQ(loot.treasures[0], c.first) << value;
    EXPECT_EQ(loot.treasures[1], c.second) << value;
    EXPECT_EQ(loot.shownTreasure, c.shown) << value;
    EXPECT_EQ(loot.points, c.points) << value;
    EXPECT_EQ(loot.gold, c.gold) << value;
  }
}

TEST(LandingChest, OpeningPaysGoldAtOnceAndKeepsTreasuresInTheRun) {
  test::MemoryStore store;
  Info info;
  info.money = 50;
  RunState run;
  run.runMoney = 50;
  run.moneyGained = 7;
  run.totalScore = 1000;
  run.chestPoints = 123;
  run.runTreasureFound[8] = true;  // a 9 from an earlier chest
  run.runTreasureCount[8] = 1;

  // The gold is 900, so 7 gained becomes 907 and both purses go from 50 to 950. The 1300 points
  // replace the old 123 and do not join totalScore here.
  ScriptedRng rng({5094});  // 9950: treasures 8 and 9
  const LandingChestLoot loot = OpenLandingChest(rng, run, info, &store);
  EXPECT_EQ(rng.Used(), 1u);
  EXPECT_EQ(loot.shownTreasure, 9);
  EXPECT_EQ(run.chestPoints, 1300);
  EXPECT_EQ(run.totalScore, 1000) << "the points join the score with their notice";
  EXPECT_EQ(run.moneyGained, 907);
  EXPECT_EQ(run.runMoney, 950);
  EXPECT_EQ(info.money, 950);
  EXPECT_EQ(store.GetInt(keys::Money()), 950);
  EXPECT_EQ(store.writes, std::vector<std::string>{keys::Money()}) << "written, not flushed";
  // Treasure k sits at index k - 1. Treasure 9 was already held once, so its count becomes 2,
  // while treasure 8 starts at 1.
  for (int k = 1; k <= kTreasureCount; ++k) {
    const bool found = k == 8 || k == 9;
    EXPECT_EQ(run.runTreasureFound[k - 1], found) << k;
    EXPECT_EQ(run.runTreasureCount[k - 1], k == 8 ? 1 : k == 9 ? 2 : 0) << k;
    EXPECT_FALSE(store.GetBool(keys::TreasureOk(k))) << "nothing of the treasure is stored yet";
  }

  // A second chest adds to the run's counts; without a store the purse still grows.
  ScriptedRng again({55});
  OpenLandingChest(again, run, info, nullptr);
  EXPECT_EQ(run.runTreasureCount[0], 1);
  EXPECT_EQ(run.runTreasureCount[8], 2);
  // The points are those of the latest chest alone: 500, not 1300 + 500.
  EXPECT_EQ(run.chestPoints, 500);
  EXPECT_EQ(info.money, 1050);
}

TEST(LandingChest, RunTreasuresSavedWithinTheirCaps) {
  test::MemoryStore store;
  store.SetInt(keys::TreasureCnt(1), 99);
  store.SetInt(keys::TreasureCnt(4), 10);
  RunState run;
  Info info;
  // Treasure 1 would reach 99 + 2 = 101 and is cut to 100. Treasure 4 already stands at its cap of
  // 10, so one more changes nothing, yet its found flag is still set.
  ScriptedRng rng({55, 55, 185});  // treasure 1 twice, then 4
  for (int i = 0; i < 3; ++i) OpenLandingChest(rng, run, info, &store);

  SaveRunTreasures(store, TreasuresOfRun(run));
  EXPECT_EQ(store.GetInt(keys::TreasureCnt(1)), 100);
  EXPECT_EQ(store.GetInt(keys::TreasureCnt(4)), 10);
  EXPECT_TRUE(store.GetBool(keys::TreasureOk(1)));
  EXPECT_TRUE(store.GetBool(keys::TreasureOk(4)));
  EXPECT_FALSE(store.GetBool(keys::TreasureOk(2)));
}

TEST(LandingChest, NoticeTexts) {
  // The trailing space is part of the text, so a lookup by exact string has to include it.
  EXPECT_EQ(ChestGoldText(900), "MONEY: 900 ");
  EXPECT_EQ(ChestScoreText(20000), "SCORE: 20000 ");
}

}  // namespace
}  // namespace dd
