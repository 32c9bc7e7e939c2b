#include "platform/desktop/design_mapping.h"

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
      // A fullscreen of another shape: the design area is stretched over all of it.
      {1000, 500, 500, 125, 160, 360},
      {1000, 500, 333.3333f, 500, 106.6667f, 0},
      {1000, 500, 600, 250, 192, 240},
      {300, 900, 75, 675, 80, 120},
      {300, 900, 150, 450, 160, 240},
      {480, 720, -20, 800, 0, 0},  // a drag leaving the window stays on the screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " @" << c.x << "," << c.y);
    const Vec2 p = WindowToDesign(c.x, c.y, c.width, c.height);
    EXPECT_NEAR(p.x, c.designX, 1e-3);
    EXPECT_NEAR(p.y, c.designY, 1e-3);
    // And the renderer puts that design point back under the pointer.
    if (c.x >= 0 && c.x <= c.width && c.y >= 0 && c.y <= c.height) {
      const Vec2 back = DesignToOutput(p, c.width, c.height);
      EXPECT_NEAR(back.x, c.x, 1e-3);
      EXPECT_NEAR(back.y, c.y, 1e-3);
    }
  }
}

TEST(DesignMapping, TheDesignAreaCoversTheWholeOutputWithoutBorders) {
  const struct {
    int width, height;
    Vec2 design, output;
  } cases[] = {
      {480, 720, {0, 480}, {0, 0}},
      {1920, 1080, {0, 480}, {0, 0}},        // a full-HD screen: no bands left and right
      {1920, 1080, {320, 0}, {1920, 1080}},  // its far corner is the screen's
      {1920, 1080, {160, 240}, {960, 540}},
      {1080, 2400, {320, 480}, {1080, 0}},  // a tall phone: no bands above and below
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    const Vec2 p = DesignToOutput(c.design, c.width, c.height);
    EXPECT_FLOAT_EQ(p.x, c.output.x);
    EXPECT_FLOAT_EQ(p.y, c.output.y);
  }
}

TEST(DesignMapping, FingersAreFractionsOfTheWindow) {
  Vec2 p = FingerToDesign(0.25f, 0.75f, 480, 720);
  EXPECT_FLOAT_EQ(p.x, 80.0f);
  EXPECT_FLOAT_EQ(p.y, 120.0f);
  p = FingerToDesign(0.1f, 0.5f, 1920, 1080);
  EXPECT_FLOAT_EQ(p.x, 32.0f);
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
