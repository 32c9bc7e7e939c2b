/*
 * Checks which event a square triggers when the hero lands on it. The first draw picks a band:
 * battle, instance event, chest, nothing or pub. From level 3 on, the instance band takes a second
 * draw to pick the event. Flags in the run state turn some results into nothing, and such a result
 * is never drawn again.
 */
#include "dungeon/landing.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

RunState RunOnLevel(int level) {
  RunState run;
  run.dungeonLevel = level;
  run.trackLength = TrackLength(level);
  return run;
}

// Draws wrap at 10001. Up to 3000 is a battle, 6000 up to the chest top is a chest, and 8500 to
// 10000 is the pub. The gap between chest top and 8499 is nothing.
TEST(LandingTest, BandsOfTheLandingDraw) {
  struct Case {
    int level;
    int treasure4;
    long draw;
    MapEvent event;
  };
  // Levels 1 and 2 have no instance events; a draw in that band is nothing, not a second draw.
  const Case cases[] = {
      {1, 0, 0, MapEvent::kBattle},      {1, 0, 3000, MapEvent::kBattle},
      {1, 0, 3001, MapEvent::kNothing},  {2, 0, 5999, MapEvent::kNothing},
      {1, 0, 6000, MapEvent::kChest},    {1, 0, 6499, MapEvent::kChest},
      {1, 0, 6500, MapEvent::kNothing},  {1, 10, 7499, MapEvent::kChest},
      {1, 10, 7500, MapEvent::kNothing}, {4, 3, 6799, MapEvent::kChest},
      {4, 3, 6800, MapEvent::kNothing},  {1, 0, 8499, MapEvent::kNothing},
      {1, 0, 8500, MapEvent::kPubOffer}, {1, 0, 10000, MapEvent::kPubOffer},
      {1, 0, 10001, MapEvent::kBattle},  {1, 0, 10001L * 7 + 8500, MapEvent::kPubOffer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    RunState run = RunOnLevel(c.level);
    // The extra 0 would be used up if a level below 3 made a second draw, and Used() would then be
    // 2.
    ScriptedRng rng({c.draw, 0});
    EXPECT_EQ(DrawLanding(rng, run, c.treasure4), c.event);
    EXPECT_EQ(rng.Used(), 1u);
    EXPECT_EQ(run.pubFound, c.event == MapEvent::kPubOffer);
  }
}

TEST(LandingTest, PubIsOfferedOncePerRun) {
  RunState run = RunOnLevel(5);
  // Both draws fall in the pub band; the second yields nothing because pubFound is already set.
  ScriptedRng rng({8500, 9999});
  EXPECT_EQ(DrawLanding(rng, run, 0), MapEvent::kPubOffer);
  EXPECT_TRUE(run.pubFound);
  EXPECT_EQ(DrawLanding(rng, run, 0), MapEvent::kNothing);
  EXPECT_EQ(rng.Overruns(), 0u);
}

TEST(LandingTest, InstanceSubDrawFromLevelThree) {
  struct Case {
    long draw;
    bool poisoned;
    int goblinShield;
    MapEvent event;
  };
  // The trap owns two ranges, 0 to 1000 and 6001 to 7000, and the hunchback's range is twice the
  // usual width. Gas gives nothing once the hero is poisoned, and the shield gives nothing once
  // one is held; poison does not block the shield.
  const Case cases[] = {
      {0, false, 0, MapEvent::kTrap},
      {1000, false, 0, MapEvent::kTrap},
      {1001, false, 0, MapEvent::kAtkBuff},
      {2000, false, 0, MapEvent::kAtkBuff},
      {2001, false, 0, MapEvent::kDefBuff},
      {3000, false, 0, MapEvent::kDefBuff},
      {3001, false, 0, MapEvent::kHeal},
      {4000, false, 0, MapEvent::kHeal},
      {4001, false, 0, MapEvent::kMeditation},
      {5000, false, 0, MapEvent::kMeditation},
      {5001, false, 0, MapEvent::kPoisonGas},
      {6000, false, 0, MapEvent::kPoisonGas},
      {5500, true, 0, MapEvent::kNothing},
      {6001, true, 0, MapEvent::kTrap},
      {7000, false, 0, MapEvent::kTrap},
      {7001, false, 0, MapEvent::kHunchback},
      {9000, false, 0, MapEvent::kHunchback},
      {9001, false, 0, MapEvent::kGoblinShield},
      {10000, false, 0, MapEvent::kGoblinShield},
      {9500, false, 12, MapEvent::kNothing},
      {9500, true, 0, MapEvent::kGoblinShield},
      {10001 + 2500, false, 0, MapEvent::kDefBuff},
  };
  for (int level : {3, 10}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "level " << level << " draw " << c.draw);
      RunState run = RunOnLevel(level);
      run.poisoned = c.poisoned;
      run.goblinShield = c.goblinShield;
      // The first draw picks the instance band, the second the event.
      ScriptedRng rng({4500, c.draw, 0});
      EXPECT_EQ(DrawLanding(rng, run, 0), c.event);
      EXPECT_EQ(rng.Used(), 2u);
      EXPECT_FALSE(run.pubFound);
    }
  }
}

TEST(LandingTest, ChestTopGrowsWithTreasureFour) {
  // Each treasure 4 widens the chest band by 100 draws, taken from the empty gap above it: 6499 +
  // 10 * 100 = 7499.
  EXPECT_EQ(ChestTop(0), 6499);
  EXPECT_EQ(ChestTop(1), 6599);
  EXPECT_EQ(ChestTop(10), 7499);
}

}  // namespace
}  // namespace dd
