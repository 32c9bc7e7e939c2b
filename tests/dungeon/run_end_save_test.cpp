/*
 * Checks what a finished run leaves in the store: treasures added within their caps, the best
 * score and the gold. SaveRunTreasures and SaveOneTreasure handle the collection, and SaveRunEnd
 * closes the run with a single flush at the end. The recording store is cleared before the call
 * under test wherever its writes are counted, so that the set-up does not count.
 */
#include "dungeon/run_end_save.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/memory_store.h"
#include "state/data_keys.h"
#include "state/recording_store.h"

namespace dd {
namespace {

TEST(TreasureMaxCount, CapsOfTheCollection) {
  // Treasures are numbered 1 to 12; 0 and 13 lie outside the collection and get a cap of 0.
  const int caps[] = {0, 100, 100, 50, 10, 10, 10, 10, 10, 10, 1, 1, 1, 0};
  for (int t = 0; t <= 13; ++t) EXPECT_EQ(TreasureMaxCount(t), caps[t]) << t;
}

TEST(SaveRunTreasures, AddsToTheStoredCountsWithinTheCaps) {
  MemoryStore memory;
  RecordingStore store{memory};
  store.SetInt(keys::TreasureCnt(1), 99);
  store.SetInt(keys::TreasureCnt(4), 10);
  store.SetInt(keys::TreasureCnt(7), 250);  // an edited store
  store.writes.clear();

  RunTreasures run;
  // Stored plus found, cut to the cap: 99 + 3 gives 100 and 0 + 2 gives 1 for treasure 12.
  // Treasure 7 is pulled down from 250 to 10, so the cap also corrects a count already above it.
  const struct {
    int treasure, found, stored;
  } expected[] = {{1, 3, 100}, {2, 2, 2}, {4, 1, 10}, {7, 1, 10}, {12, 2, 1}};
  for (const auto& e : expected) {
    // Treasure numbers start at 1 and the run's arrays at 0.
    run.found[e.treasure - 1] = true;
    run.count[e.treasure - 1] = e.found;
  }
  run.count[5] = 4;  // counted but never flagged found: not saved

  SaveRunTreasures(store, run);
  for (const auto& e : expected) {
    EXPECT_TRUE(store.GetBool(keys::TreasureOk(e.treasure))) << e.treasure;
    EXPECT_EQ(store.GetInt(keys::TreasureCnt(e.treasure)), e.stored) << e.treasure;
  }
  EXPECT_FALSE(store.GetBool(keys::TreasureOk(6)));
  EXPECT_EQ(store.GetInt(keys::TreasureCnt(6)), 0);
  // Two writes, flag and count, for each of the five treasures found, which leaves no room for a
  // flush: that is up to the caller.
  EXPECT_EQ(store.writes.size(), 10u);
}

TEST(SaveOneTreasure, BossChestTreasureCountsOnceWithinItsCap) {
  MemoryStore memory;
  RecordingStore store{memory};
  // Sets the count but not the flag, so the flag seen below comes from the save even though the
  // count is already at its cap of 1.
  store.SetInt(keys::TreasureCnt(11), 1);
  SaveOneTreasure(store, 11);
  SaveOneTreasure(store, 3);
  SaveOneTreasure(store, 13);
  EXPECT_EQ(store.GetInt(keys::TreasureCnt(11)), 1);
  EXPECT_TRUE(store.GetBool(keys::TreasureOk(11)));
  EXPECT_EQ(store.GetInt(keys::TreasureCnt(3)), 1);
  EXPECT_FALSE(store.GetBool(keys::TreasureOk(13)));
}

enum class End { kDied, kBossKilled, kLeftAfterChest };

// The store after a run that found two of treasure 1 and one of treasure 4 in its chests, ending
// each way. Leaving saves the treasures before the run end, as the exit question does.
TEST(SaveRunEnd, WhatEachKindOfEndKeeps) {
  const struct {
    const char* name;
    End end;
    int score;
    int bestStored;
    // Starts at 5 with 2 found: a death keeps 5, and the other ends reach 7. Leaving must not
    // reach 9, so SaveRunEnd may not add the treasures a second time.
    int treasure1;
    bool treasure4Found;
  } cases[] = {
      {"death below the best", End::kDied, 4000, 5000, 5, false},
      {"death above the best", End::kDied, 6000, 6000, 5, false},
      {"boss kill", End::kBossKilled, 4000, 5000, 7, true},
      {"left after a chest", End::kLeftAfterChest, 5200, 5200, 7, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryStore memory;
    RecordingStore store{memory};
    store.SetInt("data_BestScore", 5000);
    store.SetInt("data_Money", 100);
    store.SetInt(keys::TreasureCnt(1), 5);
    Info info;
    info.bestScore = 5000;
    info.money = 100;

    RunEndRecord run;
    run.bossKilled = c.end == End::kBossKilled;
    run.totalScore = c.score;
    run.runMoney = 1234;
    run.treasures.found[0] = run.treasures.found[3] = true;
    run.treasures.count[0] = 2;
    run.treasures.count[3] = 1;

    if (c.end == End::kLeftAfterChest) SaveRunTreasures(store, run.treasures);
    // Drops the set-up and the treasure writes, so the flush counted below is SaveRunEnd's own.
    store.writes.clear();
    SaveRunEnd(store, info, run);

    EXPECT_EQ(store.GetInt("data_BestScore"), c.bestStored);
    EXPECT_EQ(info.bestScore, c.bestStored);
    // The run's purse replaces the stored 100 and is not added to it.
    EXPECT_EQ(store.GetInt("data_Money"), 1234);
    EXPECT_EQ(info.money, 1234);
    EXPECT_EQ(store.GetInt(keys::TreasureCnt(1)), c.treasure1);
    EXPECT_EQ(store.GetBool(keys::TreasureOk(4)), c.treasure4Found);
    // The record's treasures wait for the next hub visit.
    EXPECT_EQ(info.treasureCount[0], 0);
    ASSERT_FALSE(store.writes.empty());
    // The flush comes last and once, so it covers all the writes before it.
    EXPECT_EQ(store.writes.back(), "flush");
    EXPECT_EQ(std::count(store.writes.begin(), store.writes.end(), "flush"), 1);
  }
}

TEST(SaveRunEnd, TheBestScoreIsComparedWithTheStoreNotTheRecord) {
  MemoryStore memory;
  RecordingStore store{memory};
  store.SetInt("data_BestScore", 3000);
  Info info;
  info.bestScore = 9000;  // stale record
  RunEndRecord run;
  run.totalScore = 3000;
  SaveRunEnd(store, info, run);
  EXPECT_EQ(store.GetInt("data_BestScore"), 3000);
  // 3000 only equals the stored best, so nothing is replaced and even the stale record keeps its
  // 9000.
  EXPECT_EQ(info.bestScore, 9000);

  run.totalScore = 3001;
  SaveRunEnd(store, info, run);
  EXPECT_EQ(store.GetInt("data_BestScore"), 3001);
  // One point above the stored best sets both, which lowers the record from 9000 to 3001.
  EXPECT_EQ(info.bestScore, 3001);
}

}  // namespace
}  // namespace dd
