#include <gtest/gtest.h>

#include <cmath>

#include "forge/forged_pixels.h"

namespace dd::forge {
namespace {

// The two turning glows behind a found treasure are drawn with a light blend that adds their
// colour whatever their alpha, so their colour is the light they add. It must stay inside the
// chest (a 220 x 220 picture round the treasure), leaving the words above the landing chest
// and the result screen's labels beside the boss chest on a dark ground, and still be bright
// behind the treasure itself.
TEST(TreasurePictures, TheGlowsStayInsideTheChest) {
  for (const char* file : {"Eff_Flash_01(512x512).png", "Eff_Flash_02(512x512).png"}) {
    SCOPED_TRACE(file);
    const ForgedPixels glow(file);
    ASSERT_TRUE(glow.Loaded());
    double outside = 0, inside = 0;
    for (int y = 0; y < 512; ++y)
      for (int x = 0; x < 512; ++x) {
        const Rgba p = glow.At(x, y);
        const double light = std::max({p.r, p.g, p.b});
        const double r = std::hypot(x + 0.5 - 256, y + 0.5 - 256);
        if (r > 120) outside = std::max(outside, light);
        if (r < 90) inside = std::max(inside, light);
      }
    EXPECT_LE(outside, 0.06);
    EXPECT_GE(inside, 0.6);
  }
}

}  // namespace
}  // namespace dd::forge
