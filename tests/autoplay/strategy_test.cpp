/*
 * Checks the text form of a strategy in both directions, the loading of presets and files by name,
 * and the messages for lines that cannot be read. Strategies are compared through
 * DescribeStrategy, so one string comparison covers every setting it writes out.
 */
#include "autoplay/strategy.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.h"

namespace dd {
namespace {

TEST(Strategy, EveryPresetSurvivesBeingWrittenOutAndReadBack) {
  for (const Strategy& preset : StrategyPresets()) {
    Strategy read;
    std::string error;
    ASSERT_TRUE(ParseStrategy(DescribeStrategy(preset), "table", &read, &error)) << error;
    EXPECT_EQ(DescribeStrategy(read), DescribeStrategy(preset)) << preset.name;
  }
}

TEST(Strategy, AFileChangesOnlyWhatItNames) {
  testing::TempFolder folder;
  const std::string file = folder.File("greedy.txt");
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // LoadStrategy opens it.
  std::ofstream(file) << "# more potions, skills in another order\n"
                         "hpPotions = 5   # carried into each run\n"
                         "\n"
                         "levelUpFirst=false\n"
                         "skillOrder = 3 1\n";
  Strategy strategy;
  std::string error;
  ASSERT_TRUE(LoadStrategy(file, &strategy, &error)) << error;

  Strategy expected;
  expected.name = file;
  expected.hpPotions = 5;
  expected.levelUpFirst = false;
  // The list in the file replaces the default order as a whole, and it may leave a skill out, here
  // skill 2.
  expected.skillOrder = {3, 1};
  EXPECT_EQ(DescribeStrategy(strategy), DescribeStrategy(expected));
}

TEST(Strategy, PresetsAreFoundByName) {
  Strategy strategy;
  std::string error;
  ASSERT_TRUE(LoadStrategy("careful", &strategy, &error)) << error;
  EXPECT_EQ(strategy.name, "careful");
  // The object still holds the preset loaded above, so a failed load that overwrote any part of
  // its name would show below.
  EXPECT_FALSE(LoadStrategy("no-such-preset-or-file", &strategy, &error));
  EXPECT_NE(error.find("neither a strategy preset"), std::string::npos) << error;
  EXPECT_EQ(strategy.name, "careful");
}

TEST(Strategy, ABadLineIsNamedAndChangesNothing) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Blank and comment lines count towards the line number, hence t:3 for the third line. The
  // percentages 101 and -1 lie just outside the range, and 2x must not be read as 2.
  const Case cases[] = {
      {"hpPotions 5", "t:1: expected key = value"},
      {"\n# fine\ncolour = red", "t:3: colour: unknown key"},
      {"armSkills = yes", "t:1: armSkills: expected true or false"},
      {"hpPotionBelowPercent = 101", "expected a whole number from 0 to 100"},
      {"exitBelowHpPercent = -1", "expected a whole number from 0 to 100"},
      {"bombs = 2x", "bombs: expected a whole number"},
      {"bombs =", "bombs: expected a whole number"},
      {"skillOrder = 1 4", "skillOrder: expected skills 1 to 3"},
      {"skillOrder =", "skillOrder: expected skills 1 to 3"},
  };
  testing::TempFolder folder;
  for (const Case& c : cases) {
    Strategy strategy;
    std::string error;
    EXPECT_FALSE(ParseStrategy(c.text, "t", &strategy, &error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " → " << error;

    const std::string file = folder.File("bad.txt");
    // Opening the stream truncates the file, so each case replaces the text of the one before.
    std::ofstream(file) << c.text;
    Strategy loaded;
    EXPECT_FALSE(LoadStrategy(file, &loaded, &error));
    EXPECT_EQ(DescribeStrategy(loaded), DescribeStrategy(Strategy())) << c.text;
  }
}

}  // namespace
}  // namespace dd
