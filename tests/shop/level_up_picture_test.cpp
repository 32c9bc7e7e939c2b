#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace dd {
namespace {

// The shop writes the level-up price over the left part of the level-up button (its right edge
// 115 units in from the button's, on the rows 16..52 from the top), so the button's own word
// must leave that part plain: along each of those rows the plate changes little from left to
// right, while any letter there would.
TEST(LevelUpPicture, TheWordLeavesThePricePlacePlain) {
  SDL_Surface* loaded = IMG_Load(DD_ASSET_DIR "/img_shop_btn_upgrade(256x64).png");
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(picture, nullptr);
  ASSERT_EQ(picture->w, 256);
  auto channel = [picture](int x, int y, int c) {
    return static_cast<const Uint8*>(picture->pixels)[y * picture->pitch + x * 4 + c];
  };
  int worst = 0;
  for (int y = 16; y <= 52; ++y) {
    for (int x = 30; x <= 118; ++x) {
      for (int c = 0; c < 3; ++c) {
        worst = std::max(worst, std::abs(channel(x, y, c) - channel(30, y, c)));
      }
    }
  }
  SDL_FreeSurface(picture);
  EXPECT_LT(worst, 24);
}

}  // namespace
}  // namespace dd
