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

// The treasure room writes a found treasure's name in its group's colour along the top of the
// information plate (the band x 212 to 460, y 180 to 210 of its background). Pure blue is the
// darkest of the four colours: no ground gives it 4.5 : 1 and keeps pure green readable too, so
// the ground is as dark as it can be, where blue reaches its best and the others read well.
TEST(TreasurePictures, EveryGroupsNameReadsOnTheInformationPlate) {
  const ForgedPixels room("img_collecting_room_bg.png");
  ASSERT_TRUE(room.Loaded());
  double ground = 0;
  for (int y = 180; y < 210; ++y)
    for (int x = 212; x < 460; ++x)
      ground =
          std::max(ground, Luminance(Over(room.At(x, y), {66 / 255.0, 40 / 255.0, 30 / 255.0, 1})));
  const struct {
    const char* group;
    Rgba colour;
    double least;
  } kNames[] = {{"green", {0, 1, 0, 1}, 4.5},
                {"blue", {0, 0, 1, 1}, 2.3},
                {"orange", {1, 127 / 255.0, 0, 1}, 4.5},
                {"red", {1, 0, 0, 1}, 4.5}};
  for (const auto& name : kNames)
    EXPECT_GE(Contrast(Luminance(name.colour), ground), name.least) << name.group;
}

}  // namespace
}  // namespace dd::forge
