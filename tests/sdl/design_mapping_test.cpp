#include "platform/sdl/design_mapping.h"

#include <gtest/gtest.h>

namespace dd {
namespace {

TEST(DesignMapping, WindowPointsStretchOntoTheDesignAreaWithTheOriginFlipped) {
  const struct {
    int width, height;
    float x, y;  // window position, origin top left
    float designX, designY;
  } cases[] = {
      {320, 480, 0, 0, 0, 480},  // top left of the window is the top of the design area
      {320, 480, 320, 480, 320, 0},
      {480, 720, 240, 360, 160, 240},   // the default window: centre to centre
      {480, 720, 63, 645, 42, 50},      // the title banner
      {1000, 500, 500, 125, 160, 360},  // wide window: stretched, not letterboxed
      {300, 900, 75, 900, 80, 0},       // tall window
      {480, 720, -20, 800, 0, 0},       // a drag leaving the window stays on the screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " @" << c.x << "," << c.y);
    const Vec2 p = WindowToDesign(c.x, c.y, c.width, c.height);
    EXPECT_FLOAT_EQ(p.x, c.designX);
    EXPECT_FLOAT_EQ(p.y, c.designY);
    // And the renderer puts that design point back under the pointer.
    const Vec2 back = DesignToOutput(p, c.width, c.height);
    if (c.x >= 0 && c.y <= c.height) {
      EXPECT_NEAR(back.x, c.x, 1e-3);
      EXPECT_NEAR(back.y, c.y, 1e-3);
    }
  }
}

TEST(DesignMapping, FingersAreFractionsOfTheWindow) {
  const Vec2 p = FingerToDesign(0.25f, 0.75f);
  EXPECT_FLOAT_EQ(p.x, 80.0f);
  EXPECT_FLOAT_EQ(p.y, 120.0f);
}

TEST(DesignMapping, TextIsRasterisedForTheLargerStretch) {
  EXPECT_FLOAT_EQ(PixelsPerPoint(480, 720), 1.5f);
  EXPECT_FLOAT_EQ(PixelsPerPoint(640, 480), 2.0f);
  EXPECT_FLOAT_EQ(PixelsPerPoint(0, 0), 1.0f);
}

}  // namespace
}  // namespace dd
