/*
 * Checks how canvas positions become design points, how page arguments become an epoch and a save
 * name, and which file names are tried for a sound. Each test feeds plain values and compares what
 * comes back, and no state is shared between tests.
 */
#include <gtest/gtest.h>

#include "platform/web/common/css_mapping.h"
#include "platform/web/common/page_arguments.h"
#include "platform/web/common/sound_files.h"

namespace dd::web {
namespace {

// The point is scaled to 320 × 480 and y is flipped: (97.5, 438.75) lies a quarter across and
// three quarters down, giving x 80 and y 480 - 360 = 120. Points off the canvas are clamped to its
// edge, so (-40, 700) gives (0, 0).
TEST(CssToDesign, CornersAndOutsideMapOntoTheDesignArea) {
  struct Case {
    double x, y;
    float designX, designY;
  };
  // A 390 × 585 canvas; origin top left there, bottom left in design points.
  const Case cases[] = {
      {0, 0, 0, 480},   {390, 585, 320, 0},   {195, 292.5, 160, 240},
      {-40, 700, 0, 0}, {500, -10, 320, 480}, {97.5, 438.75, 80, 120},
  };
  for (const Case& c : cases) {
    const Vec2 p = CssToDesign(c.x, c.y, 390, 585);
    EXPECT_FLOAT_EQ(p.x, c.designX) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(p.y, c.designY) << c.x << "," << c.y;
  }
  // A canvas not laid out yet has no size: no division by zero.
  const Vec2 none = CssToDesign(10, 10, 0, 0);
  EXPECT_EQ(none.x, 0.0f);
  EXPECT_EQ(none.y, 0.0f);
}

TEST(PageArguments, EpochAndSaveAndWhatIsRefused) {
  struct Case {
    std::vector<std::string> args;
    std::optional<std::int64_t> epoch;
    std::string save;
    // A refused value counts once and leaves the default in place. An unknown option and the word
    // after it count separately, so "--colour red" makes two, and parsing still goes on to the
    // "--save" behind them.
    std::size_t problems;
  };
  const Case cases[] = {
      {{}, std::nullopt, "default", 0},
      {{"--epoch", "1766620800", "--save", "second"}, 1766620800, "second", 0},
      {{"--epoch", "0"}, 0, "default", 0},
      {{"--epoch", "-5"}, std::nullopt, "default", 1},
      {{"--epoch", "12abc"}, std::nullopt, "default", 1},
      {{"--epoch", "99999999999999999999"}, std::nullopt, "default", 1},
      {{"--epoch"}, std::nullopt, "default", 1},
      {{"--save", ""}, std::nullopt, "default", 1},
      {{"--colour", "red", "--save", "x"}, std::nullopt, "x", 2},
  };
  for (const Case& c : cases) {
    const PageArguments parsed = ParsePageArguments(c.args);
    EXPECT_EQ(parsed.epoch, c.epoch) << ::testing::PrintToString(c.args);
    EXPECT_EQ(parsed.save, c.save) << ::testing::PrintToString(c.args);
    EXPECT_EQ(parsed.problems.size(), c.problems) << ::testing::PrintToString(c.args);
  }
}

TEST(SoundFiles, TheNamedFileFirstThenTheSameStemAsPacked) {
  // After the given name come mp3, wav and ogg in that order, without the ending the name already
  // has.
  EXPECT_EQ(SoundFileCandidates("bg_title_opening.mp3"),
            (std::vector<std::string>{"bg_title_opening.mp3", "bg_title_opening.wav",
                                      "bg_title_opening.ogg"}));
  EXPECT_EQ(SoundFileCandidates("se_click.wav"),
            (std::vector<std::string>{"se_click.wav", "se_click.mp3", "se_click.ogg"}));
  EXPECT_EQ(SoundFileCandidates("noending"),
            (std::vector<std::string>{"noending", "noending.mp3", "noending.wav", "noending.ogg"}));
  EXPECT_TRUE(SoundFileCandidates("").empty());
}

}  // namespace
}  // namespace dd::web
