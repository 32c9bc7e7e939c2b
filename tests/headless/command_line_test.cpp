/*
 * Tests how the program's arguments become a result that says either to run with certain options
 * or to exit with a status and some text. Each test passes a list of arguments through a small
 * helper and looks at the returned fields. Defaults, valid options, limits, rejected input and the
 * two informational options are covered in turn.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace dd {
namespace {

// Puts a program name in front, as main would receive it. The list is taken by value so that it
// can be extended. No null pointer follows the last argument, so the count marks the end.
CommandLineResult Parse(std::vector<const char*> args) {
  args.insert(args.begin(), "dice-delve");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, NoOptionsOpensTheTitleInTheDefaultWindow) {
  const CommandLineResult r = Parse({});
  ASSERT_TRUE(r.run);
  EXPECT_FALSE(r.options.headless);
  EXPECT_EQ(r.options.windowWidth, 480);
  EXPECT_EQ(r.options.windowHeight, 720);
  EXPECT_EQ(r.options.startScene, "");
  EXPECT_EQ(r.options.storePath, "");
  // The epoch is optional because 0 is a valid time and could not also mean "not given".
  EXPECT_FALSE(r.options.epoch.has_value());
}

TEST(CommandLine, HeadlessOptionsAreTakenAsGiven) {
  // "10:3" splits into level 10 and area 3, and "320x480" into width and height.
  const CommandLineResult r = Parse({"--headless", "--store", "/tmp/s.db", "--epoch", "1700000000",
                                     "--script", "run.txt", "--start", "MapLayer", "--dungeon",
                                     "10:3", "--window", "320x480", "--assets", "/tmp"});
  ASSERT_TRUE(r.run) << r.err;
  EXPECT_TRUE(r.options.headless);
  EXPECT_EQ(r.options.storePath, "/tmp/s.db");
  EXPECT_EQ(r.options.epoch, 1700000000);
  EXPECT_EQ(r.options.script, "run.txt");
  EXPECT_EQ(r.options.startScene, "MapLayer");
  EXPECT_EQ(r.options.dungeonLevel, 10);
  EXPECT_EQ(r.options.dungeonArea, 3);
  EXPECT_EQ(r.options.windowWidth, 320);
  EXPECT_EQ(r.options.windowHeight, 480);
  EXPECT_EQ(r.options.assetDir, "/tmp");
}

TEST(CommandLine, EpochRunsFromNoughtToTheEndOfTheYear9999) {
  // The upper value is 23:59:59 UTC on the last day of the year 9999; the table of bad options
  // below tries one second more.
  for (const auto& [text, seconds] :
       {std::pair<const char*, std::int64_t>{"0", 0}, {"253402300799", 253402300799}}) {
    const CommandLineResult r = Parse({"--headless", "--epoch", text});
    ASSERT_TRUE(r.run) << r.err;
    EXPECT_EQ(r.options.epoch, seconds);
  }
}

TEST(CommandLine, HeadlessWithoutAScriptReadsStandardInput) {
  const CommandLineResult r = Parse({"--headless"});
  ASSERT_TRUE(r.run);
  // A single dash stands for standard input.
  EXPECT_EQ(r.options.script, "-");
}

TEST(CommandLine, EveryStartableSceneIsAccepted) {
  for (const std::string& scene : StartableScenes()) {
    // The pointer from c_str stays valid because scene outlives the call to Parse.
    EXPECT_TRUE(Parse({"--start", scene.c_str()}).run) << scene;
  }
}

TEST(CommandLine, BadOptionsPrintTheUsageAndExitWithStatusTwo) {
  // The message is a fragment that must occur in the error text, mostly the name of the offending
  // option. Some cases fail on the value and others on the combination, such as an epoch without
  // headless mode. 9223372036854775808 is one more than a signed 64-bit number can hold, so it
  // must be refused and not wrapped around.
  const struct {
    std::vector<const char*> args;
    const char* message;
  } cases[] = {
      {{"--colour"}, "--colour"},
      {{"stray"}, "stray"},
      {{"--start", "Title"}, "--start"},
      {{"--start", "maplayer"}, "--start"},
      {{"--window", "480"}, "--window"},
      {{"--window", "480x"}, "--window"},
      {{"--window", "0x720"}, "--window"},
      {{"--window", "99999x720"}, "--window"},
      {{"--start", "MapLayer", "--dungeon", "11:1"}, "--dungeon"},
      {{"--start", "MapLayer", "--dungeon", "1:0"}, "--dungeon"},
      {{"--start", "MapLayer", "--dungeon", "1-2"}, "--dungeon"},
      {{"--dungeon", "1:1"}, "--dungeon needs --start MapLayer"},
      {{"--headless", "--epoch", "soon"}, "--epoch"},
      {{"--headless", "--epoch", "-5"}, "--epoch"},
      {{"--headless", "--epoch", "253402300800"}, "--epoch"},
      {{"--headless", "--epoch", "9223372036854775808"}, "--epoch"},
      {{"--headless", "--epoch", "1.5"}, "--epoch"},
      {{"--headless", "--epoch", "0x10"}, "--epoch"},
      {{"--headless", "--epoch", ""}, "--epoch"},
      {{"--epoch", "5"}, "--epoch needs --headless"},
      {{"--script", "a.txt"}, "--script needs --headless"},
      {{"--headless", "--store", ""}, "--store"},
      {{"--store"}, "--store"},
      {{"--assets", "/no/such/folder"}, "--assets"},
  };
  for (const auto& c : cases) {
    const CommandLineResult r = Parse(c.args);
    SCOPED_TRACE(c.message);
    EXPECT_FALSE(r.run);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Usage:"), std::string::npos) << r.err;
    // Errors go to the error text alone, so a caller reading normal output gets nothing.
    EXPECT_EQ(r.out, "");
  }
}

TEST(CommandLine, HelpAndVersionPrintAndExitCleanly) {
  const CommandLineResult help = Parse({"--help"});
  EXPECT_FALSE(help.run);
  // Neither option starts the game, but unlike bad input they end with status 0.
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.out.find("--headless"), std::string::npos);
  const CommandLineResult version = Parse({"--version"});
  EXPECT_FALSE(version.run);
  EXPECT_EQ(version.exitCode, 0);
  // Searching backwards from position 0 can match only at the very start, so this tests for a
  // prefix.
  EXPECT_EQ(version.out.rfind("dice-delve ", 0), 0u) << version.out;
}

}  // namespace
}  // namespace dd
