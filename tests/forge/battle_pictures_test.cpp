#include <gtest/gtest.h>

#include "forge/forged_pixels.h"

namespace dd::forge {
namespace {

// The mage's balls fly at the size of their cells: each cell must be mostly ball, from the
// tail at its left to the head at its right, with a white-hot core to catch the eye.
TEST(BattlePictures, TheMagesBallsFillTheirCells) {
  for (const char* file :
       {"eff_fireball01(78x56).png", "eff_thunderball01(78x56).png", "eff_iceball01(78x56).png"}) {
    SCOPED_TRACE(file);
    const ForgedPixels sheet(file);
    ASSERT_TRUE(sheet.Loaded());
    for (int cell = 0; cell < 4; ++cell) {
      SCOPED_TRACE(cell);
      const int x0 = cell * 78;
      EXPECT_GE(sheet.Coverage(x0, 0, 78, 56, 0.5), 0.30);
      int left = 78, right = -1;
      double whitest = 0;
      for (int y = 0; y < 56; ++y)
        for (int x = 0; x < 78; ++x) {
          const Rgba p = sheet.At(x0 + x, y);
          if (p.a < 0.5) continue;
          left = std::min(left, x);
          right = std::max(right, x);
          if (p.a > 0.9) whitest = std::max(whitest, std::min({p.r, p.g, p.b}));
        }
      EXPECT_GE(right - left, 78 * 0.75) << "the ball and its trail span the cell";
      EXPECT_GE(whitest, 0.9) << "a bright core";
    }
  }
}

// Where a ball lands the burst is shown at its own size: its first cells must be a large,
// solid flash, not a spark in the middle of an empty cell.
TEST(BattlePictures, TheBurstOpensWithALargeFlash) {
  const ForgedPixels sheet("img_eff_blow(115x108).png");
  ASSERT_TRUE(sheet.Loaded());
  for (int cell = 0; cell < 3; ++cell) {
    SCOPED_TRACE(cell);
    EXPECT_GE(sheet.Coverage(cell * 115, 0, 115, 108, 0.6), 0.18);
  }
}

// The battle's and the victory's word are shown over the fight: the ribbon behind each word is
// opaque, so no face or wall shows through the letters.
TEST(BattlePictures, TheTitleWordsLieOnOpaqueRibbons) {
  const ForgedPixels sheet("img_battle_title(186x114).png");
  ASSERT_TRUE(sheet.Loaded());
  for (int top : {158, 246}) {
    SCOPED_TRACE(top);
    // The middle of the 289 x 88 cell, where the word stands.
    EXPECT_EQ(sheet.Coverage(58, top + 22, 173, 44, 1.0), 1.0);
  }
}

// Before the first spin the reel window shows the white backing the game lays under it: the
// window's posts and glass must leave no pure white there, in every battle room and the pub.
TEST(BattlePictures, TheReelWindowIsNeverBlankWhite) {
  for (const char* file : {"img_game_battle_bg_01.png", "img_game_battle_bg_02(480x800).png",
                           "img_game_battle_bg_03(480x800).png",
                           "img_game_battle_bg_04(480x800).png", "img_game_inn_bg_02.png"}) {
    SCOPED_TRACE(file);
    const ForgedPixels room(file);
    ASSERT_TRUE(room.Loaded());
    int white = 0;
    double light = 0;
    for (int y = 495; y < 615; ++y)
      for (int x = 35; x < 445; ++x) {
        const Rgba shown = Over(room.At(x, y), {1, 1, 1, 1});
        white += std::min({shown.r, shown.g, shown.b}) > 0.9;
        light += Luminance(shown);
      }
    EXPECT_EQ(white, 0);
    EXPECT_LT(light / (410 * 120), 0.45) << "the glass reads as dark";
  }
}

// The slashes, the monk's aura and the treasure glows are drawn with light blends, which add a
// picture's colour whatever its alpha: a see-through soft edge would add its full colour and
// show as a hard band. These pictures are opaque, their light held in their colour.
TEST(BattlePictures, LightBlendedPicturesAreOpaque) {
  for (const char* file : {"img_slash_01.png", "img_slash_02.png", "img_eff_shout(256x256).png",
                           "Eff_Flash_01(512x512).png", "Eff_Flash_02(512x512).png"}) {
    SCOPED_TRACE(file);
    const ForgedPixels picture(file);
    ASSERT_TRUE(picture.Loaded());
    EXPECT_EQ(picture.Coverage(0, 0, picture.Width(), picture.Height(), 1.0), 1.0);
  }
}

}  // namespace
}  // namespace dd::forge
