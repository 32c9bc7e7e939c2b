/*
 * Checks the arithmetic of the hub's dungeon list as plain functions from one position to the
 * next. The arrow functions take one step per call, the drag function works from the positions at
 * the start of the touch, and StartButtonBand turns a list position into the rows that show a
 * start button. The arrows and the drag stop at different ends: 665 and 1162 for the arrows, 668
 * and 1165 for the drag.
 */
#include "hub/list_scroll.h"

#include <gtest/gtest.h>

#include <vector>

namespace dd {
namespace {

TEST(ListArrows, LowerArrowStepsByTenTo1148ThenSnapsTo1162) {
  float y = kListStartY;
  std::vector<float> seen;
  for (int frame = 0; frame < 60; ++frame) {
    y = ListYAfterDownArrow(y);
    seen.push_back(y);
  }
  // After 48 steps the list is at 668 + 480 = 1148, and the 49th goes to 1162 instead of 1158.
  EXPECT_EQ(seen[0], 678.0f);
  EXPECT_EQ(seen[47], 1148.0f);
  EXPECT_EQ(seen[48], 1162.0f);
  EXPECT_EQ(seen.back(), 1162.0f);
}

TEST(ListArrows, UpperArrowReturnsTo665AndStops) {
  float y = 1162.0f;
  int frames = 0;
  // The limit of 100 frames makes a list that misses 665 fail the test instead of looping forever.
  while (y != 665.0f && frames < 100) {
    y = ListYAfterUpArrow(y);
    ++frames;
  }
  EXPECT_EQ(frames, 50);  // 1162, 1152 ... 672, then 662 is raised to 665
  EXPECT_EQ(ListYAfterUpArrow(665.0f), 665.0f);
}

TEST(ListArrows, StepsDropTheFractionLeftByADrag) {
  EXPECT_EQ(ListYAfterUpArrow(700.5f), 690.0f);
  EXPECT_EQ(ListYAfterDownArrow(700.5f), 710.0f);
  // 1141.9 is cut to 1141 and takes a normal step to 1151. From 1142 on, the step snaps to 1162.
  EXPECT_EQ(ListYAfterDownArrow(1141.9f), 1151.0f);
  EXPECT_EQ(ListYAfterDownArrow(1142.0f), 1162.0f);
}

// The position is listStart + touch - touchStart: 900 + 150.5 - 200 gives 850.5.
TEST(ListDrag, FollowsTheTouchWithinItsLimits) {
  const struct {
    int listStart, touchStart;
    float touch, y;
  } cases[] = {
      {668, 200, 250.0f, 718.0f},    // dragged up by 50
      {900, 200, 150.5f, 850.5f},    // dragged down, fraction kept
      {700, 200, 168.0f, 668.0f},    // exactly the lower limit
      {700, 200, 100.0f, 668.0f},    // past the lower limit
      {1100, 200, 254.0f, 1154.0f},  // the last free position
      {1100, 200, 254.5f, 1165.0f},  // anything higher snaps to the top
      {668, 0, 480.0f, 1148.0f},    {668, 0, 500.0f, 1165.0f},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ListYForDrag(c.listStart, c.touchStart, c.touch), c.y)
        << c.listStart << " " << c.touchStart << " " << c.touch;
  }
}

// Both ends of a band belong to it, and a last row below the first means no rows. The values come
// in pairs around each edge: 758.2 still gives rows 1 to 4, and 758.3 gives 2 to 5.
TEST(StartButtonBand, RowsShownForEachListPosition) {
  const struct {
    float y;
    int first, last;
  } cases[] = {
      {665.0f, 0, 4},  {668.0f, 0, 4},  {668.5f, 1, 4},  {758.2f, 1, 4},
      {758.3f, 2, 5},  {848.4f, 2, 5},  {848.5f, 3, 6},  {938.6f, 3, 6},
      {938.7f, 4, 7},  {1028.8f, 4, 7}, {1028.9f, 5, 8}, {1119.0f, 5, 8},
      {1119.5f, 5, 9}, {1165.0f, 5, 9}, {1209.2f, 5, 9}, {1209.3f, 0, -1},
  };
  for (const auto& c : cases) {
    const RowBand band = StartButtonBand(c.y);
    EXPECT_EQ(band.first, c.first) << c.y;
    EXPECT_EQ(band.last, c.last) << c.y;
  }
  // Past 1209.2 the band is empty, so even row 0 is not in it.
  EXPECT_FALSE(StartButtonBand(1300.0f).Contains(0));
  EXPECT_TRUE(StartButtonBand(1162.0f).Contains(9));
  EXPECT_FALSE(StartButtonBand(1162.0f).Contains(4));
}

}  // namespace
}  // namespace dd
