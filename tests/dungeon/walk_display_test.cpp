/*
 * Tests the calculations behind the walking screen: bar fill, progress marker, action button look,
 * dripping water and the coin's flight path. They take plain numbers, a RunState or a scripted
 * generator and return values to draw with, so no scene is involved.
 */
#include "dungeon/walk_display.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

TEST(WalkDisplayTest, BarRatios) {
  EXPECT_FLOAT_EQ(BarRatio(50, 200), 0.25f);
  EXPECT_FLOAT_EQ(BarRatio(0, 200), 0.0f);
  EXPECT_FLOAT_EQ(BarRatio(-30, 200), 0.0f);
  // A hero built without stats must not divide by zero.
  EXPECT_FLOAT_EQ(BarRatio(0, 0), 0.0f);
  EXPECT_FLOAT_EQ(BarRatio(10, 0), 0.0f);
  // This ratio is capped at full: 150 out of 100 gives 1, not 1.5.
  EXPECT_FLOAT_EQ(ShrinkingMpRatio(150, 100), 1.0f);
  EXPECT_FLOAT_EQ(ShrinkingMpRatio(40, 100), 0.4f);
}

TEST(WalkDisplayTest, ProgressMarkerRidesTheBarOnceItCarriesHalfOfIt) {
  struct Case {
    float ratio;
    bool moves;
    float x;
  };
  const Case cases[] = {{0.05f, false, 0}, {0.1f, true, 41.7f - 35 - 14}, {1.0f, true, 368}};
  for (const Case& c : cases) {
    const MarkerMove move = ProgressMarkerMove(c.ratio, 417, 70);
    EXPECT_EQ(move.moves, c.moves) << c.ratio;
    if (!c.moves) continue;
    EXPECT_NEAR(move.x, c.x, 1e-3) << c.ratio;
    EXPECT_FLOAT_EQ(move.y, -6);
  }
  // Exactly half the marker already moves it.
  EXPECT_TRUE(ProgressMarkerMove(0.5f, 70, 70).moves);
}

// Rows are multiples of 86. Stopping reels outrank spinning ones and bring back the dice looks, 0
// or 86. Otherwise spinning gives 344, and an idle pub gives 172 whether or not the dice are busy.
TEST(WalkDisplayTest, ActionButtonLooks) {
  struct Case {
    bool inPub, spinning, stopping, diceBusy;
    int row;
  };
  const Case cases[] = {
      {false, false, false, false, 0},  {false, false, false, true, 86},
      {true, false, false, false, 172}, {true, false, false, true, 172},
      {true, true, false, false, 344},  {true, true, true, false, 0},
      {true, false, true, true, 86},
  };
  for (const Case& c : cases) {
    RunState run;
    run.inPub = c.inPub;
    run.reelsSpinning = c.spinning;
    run.reelsStopping = c.stopping;
    run.diceBusy = c.diceBusy;
    EXPECT_EQ(ActionButtonRow(run), c.row) << c.inPub << c.spinning << c.stopping << c.diceBusy;
  }
}

TEST(WalkDisplayTest, DrippingWaterOnlyOnAQuietWalk) {
  EXPECT_TRUE(DripsWater(RunState{}, true));
  EXPECT_FALSE(DripsWater(RunState{}, false));
  bool RunState::*blockers[] = {&RunState::resultShown,       &RunState::chestWaiting,
                                &RunState::battleResultShown, &RunState::inPub,
                                &RunState::coinShower,        &RunState::inBattle};
  // Pointers to members let each flag be set alone on a fresh run, which proves that any one of
  // them is enough to stop the drip.
  for (bool RunState::*blocker : blockers) {
    RunState run;
    run.*blocker = true;
    EXPECT_FALSE(DripsWater(run, true));
  }
  // A throw or an open notice does not silence it.
  RunState walking;
  walking.diceBusy = true;
  walking.popupOpen = true;
  EXPECT_TRUE(DripsWater(walking, true));
}

// The order of the three draws matters, as each feeds a different coordinate. The first fits a
// bitwise AND with 150, so 22 stays 22 and 105 gives 0. The second fits -201 - 2 * (draw mod 50),
// so 7 gives -215, and the third -100 - 2 * (draw mod 15), so 14 gives -128.
TEST(WalkDisplayTest, CoinFlightDrawsInOrder) {
  struct Case {
    long first, second, third;
    float control1Y, endX, endY;
  };
  const Case cases[] = {
      {0, 0, 0, 0, -201, -100},
      {255, 49, 14, 150, -299, -128},
      {22, 50, 15, 22, -201, -100},
      {105, 7, 3, 0, -215, -106},
  };
  for (const Case& c : cases) {
    ScriptedRng rng({c.first, c.second, c.third});
    const CoinFlight flight = DrawCoinFlight(rng);
    EXPECT_FLOAT_EQ(flight.control1X, -200);
    EXPECT_FLOAT_EQ(flight.control1Y, c.control1Y);
    EXPECT_FLOAT_EQ(flight.control2X, -200);
    EXPECT_FLOAT_EQ(flight.control2Y, 150);
    EXPECT_FLOAT_EQ(flight.endX, c.endX);
    EXPECT_FLOAT_EQ(flight.endY, c.endY);
    EXPECT_EQ(rng.Used(), 3u);
  }
}

}  // namespace
}  // namespace dd
