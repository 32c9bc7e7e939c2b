#include "platform/sdl/design_mapping.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

TEST(DesignMapping, WindowPointsLandOnTheStageWithTheOriginFlipped) {
  const struct {
    int width, height;
    float x, y;  // window position, origin top left
    float designX, designY;
  } cases[] = {
      {320, 480, 0, 0, 0, 480},  // top left of the window is the top of the design area
      {320, 480, 320, 480, 320, 0},
      {480, 720, 240, 360, 160, 240},  // the default window: centre to centre
      {480, 720, 63, 645, 42, 50},     // the title banner
      // A wide screen: the stage is 333.3 wide in the middle, bands of 333.3 either side.
      {1000, 500, 500, 125, 160, 360},
      {1000, 500, 333.3333f, 500, 0, 0},
      {1000, 500, 600, 250, 256, 240},
      // A tall one: a 300 × 450 stage with bands of 225 above and below.
      {300, 900, 75, 675, 80, 0},
      {300, 900, 150, 450, 160, 240},
      {480, 720, -20, 800, 0, 0},      // a drag leaving the window stays on the screen
      {1000, 500, 10, 10, 0, 470.4f},  // a drag into a band stops at the stage's edge
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " @" << c.x << "," << c.y);
    const Vec2 p = WindowToDesign(c.x, c.y, c.width, c.height);
    EXPECT_NEAR(p.x, c.designX, 1e-3);
    EXPECT_NEAR(p.y, c.designY, 1e-3);
    // And the renderer puts that design point back under the pointer.
    if (OnStage(c.x, c.y, c.width, c.height)) {
      const Vec2 back = DesignToOutput(p, c.width, c.height);
      EXPECT_NEAR(back.x, c.x, 1e-3);
      EXPECT_NEAR(back.y, c.y, 1e-3);
    }
  }
}

TEST(DesignMapping, TheStageIsTheLargestCentredTwoByThreeRectangle) {
  const struct {
    float width, height;
    Rect stage;
  } cases[] = {
      {480, 720, {0, 0, 480, 720}},
      {1920, 1080, {600, 0, 720, 1080}},   // a full-HD screen: bands left and right
      {1080, 2400, {0, 390, 1080, 1620}},  // a tall phone: bands above and below
      {0, 720, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const Rect r = StageRect(c.width, c.height);
    EXPECT_FLOAT_EQ(r.x, c.stage.x);
    EXPECT_FLOAT_EQ(r.y, c.stage.y);
    EXPECT_FLOAT_EQ(r.width, c.stage.width);
    EXPECT_FLOAT_EQ(r.height, c.stage.height);
  }
  EXPECT_TRUE(OnStage(960, 540, 1920, 1080));
  EXPECT_FALSE(OnStage(100, 540, 1920, 1080));
  EXPECT_FALSE(OnStage(1500, 540, 1920, 1080));
  EXPECT_FALSE(OnStage(540, 200, 1080, 2400));
}

TEST(DesignMapping, FingersAreFractionsOfTheWindowOnTheStage) {
  Vec2 p = FingerToDesign(0.25f, 0.75f, 480, 720);
  EXPECT_FLOAT_EQ(p.x, 80.0f);
  EXPECT_FLOAT_EQ(p.y, 120.0f);
  p = FingerToDesign(0.5f, 0.5f, 1920, 1080);
  EXPECT_FLOAT_EQ(p.x, 160.0f);
  EXPECT_FLOAT_EQ(p.y, 240.0f);
}

TEST(DesignMapping, AWindowOfAnotherShapeSnapsToTheNearestTwoByThreeSize) {
  const struct {
    int width, height;
    WindowSize snapped;
  } cases[] = {
      {480, 720, {480, 720}},                           // already 2:3
      {600, 900, {600, 900}},  {500, 720, {486, 729}},  // dragged a little wider
      {480, 600, {424, 636}},                           // a little shorter
      {1000, 500, {538, 807}},                          // landscape asked for: still portrait
      {481, 722, {482, 723}},                           // odd sizes round to whole 2:3 steps
      {10, 10, {64, 96}},                               // never too small to play
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const WindowSize s = NearestPortraitSize(c.width, c.height);
    EXPECT_EQ(s.width, c.snapped.width);
    EXPECT_EQ(s.height, c.snapped.height);
    EXPECT_EQ(s.width * 3, s.height * 2);
  }
}

TEST(DesignMapping, TextIsRasterisedForTheLargerStretch) {
  EXPECT_FLOAT_EQ(PixelsPerPoint(480, 720), 1.5f);
  EXPECT_FLOAT_EQ(PixelsPerPoint(640, 480), 2.0f);
  EXPECT_FLOAT_EQ(PixelsPerPoint(0, 0), 1.0f);
}

}  // namespace
}  // namespace dd
