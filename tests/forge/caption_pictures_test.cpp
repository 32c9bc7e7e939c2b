#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "forge/forged_pixels.h"

namespace dd::forge {
namespace {

// A 480 x 800 screen is shown 585 pixels tall on a 390 x 585 phone stage.
constexpr double kStageScale = 585.0 / 800.0;

// What the game shows behind a picture's see-through parts: the result panel's dark veil.
constexpr Rgba kResultPanel{0.04, 0.03, 0.025, 1};

struct CaptionBox {
  const char* file;
  int x, y, w, h;  // where the word stands in the picture
  const char* word;
  Rgba behind = kResultPanel;
};

// The small words drawn into buttons, each boxed clear of the button's gold rim and icon.
const CaptionBox kCaptions[] = {
    {"img_btn_common(62x66).png", 6, 35, 50, 22, "CREDITS"},
    {"img_btn_common(62x66).png", 68, 35, 50, 22, "STORY"},
    {"img_btn_common(62x66).png", 192, 35, 50, 22, "OPTION"},
    {"img_btn_common(62x66).png", 192, 101, 50, 22, "BACK"},
    {"img_btn_common(62x66).png", 6, 167, 50, 22, "GO"},
    {"img_itembtn_small(81x36).png", 6, 6, 69, 23, "EQUIP"},
    {"img_itembtn_small(81x36).png", 6, 42, 69, 23, "INTENSIFY"},
    {"img_itembtn_small(81x36).png", 6, 78, 69, 23, "SELL"},
    {"img_itembtn_small(81x36).png", 6, 114, 69, 23, "UNEQUIP"},
    {"img_btn_shop01(68x46).png", 6, 6, 56, 30, "BUY"},
    {"img_btn_shop01(68x46).png", 74, 6, 56, 30, "OK"},
    {"img_btn_shop01(68x46).png", 142, 6, 56, 30, "CANCEL"},
    {"img_result_text.png", 128, 23, 128, 23, "TOTAL SCORE"},
    {"img_result_text.png", 0, 0, 128, 23, "BASE SCORE"},
    {"img_dungeon_list(429x82).png", 76, 82 + 8, 140, 22, "LEVEL 2"},
    {"img_dungeon_list(429x82).png", 76, 82 + 34, 154, 30, "GOBLIN WARREN"},
    {"img_game_top_bg.png", 76, 17, 62, 20, "SCORE"},
    {"img_itembag_bg(480x362).png", 350, 56, 110, 24, "Tap to use"},
};

// Each word stands at least 9 pixels tall on the phone's stage, and its letters have a
// contrast of at least 4.5 : 1 with the plate around them. Letters are the light pixels of the
// box, half as light as the lightest at their soft edges, which count for their height; the plate
// is measured away from the letters' outlines, at the light end of its gradient (nine in ten of its
// pixels are darker).
TEST(CaptionPictures, SmallWordsAreTallAndStandOutFromTheirPlates) {
  for (const CaptionBox& c : kCaptions) {
    SCOPED_TRACE(c.word);
    const ForgedPixels picture(c.file);
    ASSERT_TRUE(picture.Loaded());
    auto light = [&](int x, int y) {
      return Luminance(Over(picture.At(c.x + x, c.y + y), c.behind));
    };
    double brightest = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) brightest = std::max(brightest, light(x, y));
    std::vector<bool> letter(c.w * c.h);
    int top = c.h, bottom = -1, letterCount = 0;
    double letters = 0;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) {
        const double l = light(x, y);
        if (l < brightest * 0.5) continue;
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        if (l < brightest * 0.75) continue;
        letter[y * c.w + x] = true;
        letters += l;
        ++letterCount;
      }
    ASSERT_GT(letterCount, 0);
    auto nearLetter = [&](int x, int y) {
      for (int j = std::max(0, y - 3); j <= std::min(c.h - 1, y + 3); ++j)
        for (int i = std::max(0, x - 3); i <= std::min(c.w - 1, x + 3); ++i)
          if (letter[j * c.w + i]) return true;
      return false;
    };
    std::vector<double> plate;
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x)
        if (!nearLetter(x, y)) plate.push_back(light(x, y));
    ASSERT_FALSE(plate.empty());
    std::sort(plate.begin(), plate.end());
    const double ground = plate[plate.size() * 9 / 10];
    EXPECT_GE((bottom - top + 1) * kStageScale, 9.0);
    EXPECT_GE(Contrast(letters / letterCount, ground), 4.5);
  }
}

}  // namespace
}  // namespace dd::forge
