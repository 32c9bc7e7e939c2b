/*
 * Turns the program's arguments into a CommandLineResult, which either lets the game run or
 * carries the text and exit status to stop with. CLI11 fills the options first; the window,
 * dungeon and epoch values arrive as plain text and are parsed afterwards, followed by the rules
 * that involve several options at once. The first problem found ends the work with status 2 and
 * the help text. The run flag is set only at the very end, so the options are meaningful only when
 * it is true.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <regex>

namespace dd {
namespace {

constexpr int kMinWindowSide = 64;
constexpr int kMaxWindowSide = 8192;

// The whole text must match, so signs, blanks and trailing characters are refused. Five digits at
// most keep std::stoi within range, and the outputs stay untouched when nothing matches. The
// separator goes into the pattern unescaped, so it must not be a character with a special meaning
// in a regular expression.
bool ParsePair(const std::string& text, char separator, int* first, int* second) {
  const std::regex pattern(std::string("([0-9]{1,5})") + separator + "([0-9]{1,5})");
  std::smatch match;
  if (!std::regex_match(text, match, pattern)) return false;
  *first = std::stoi(match[1].str());
  *second = std::stoi(match[2].str());
  return true;
}

// Checks that CLI11 cannot express on its own; returns the problem or "".
std::string Validate(CommandLine& options, const std::string& window, const std::string& dungeon,
                     bool storeGiven, bool scriptGiven) {
  // An option given with an empty value looks the same as an absent one in the string alone, hence
  // the separate flags.
  if (storeGiven && options.storePath.empty()) return "--store: expected a file path";
  if (scriptGiven && options.script.empty()) return "--script: expected a file path or -";
  if (!window.empty()) {
    // The numbers land in the options before their range is checked: "63x720" parses and is then
    // refused for its width. The caller leaves the run flag false in that case, so the stored
    // values are not used.
    if (!ParsePair(window, 'x', &options.windowWidth, &options.windowHeight) ||
        options.windowWidth < kMinWindowSide || options.windowHeight < kMinWindowSide ||
        options.windowWidth > kMaxWindowSide || options.windowHeight > kMaxWindowSide) {
      return "--window: expected WIDTHxHEIGHT, each 64 to 8192 pixels, got '" + window + "'";
    }
  }
  // For example, "10:3" is accepted as level 10, area 3, while "11:1" parses but is out of range.
  if (!dungeon.empty()) {
    if (!ParsePair(dungeon, ':', &options.dungeonLevel, &options.dungeonArea) ||
        options.dungeonLevel < 1 || options.dungeonLevel > 10 || options.dungeonArea < 1 ||
        options.dungeonArea > 3) {
      return "--dungeon: expected LEVEL:AREA with LEVEL 1 to 10 and AREA 1 to 3, got '" + dungeon +
             "'";
    }
    if (options.startScene != "MapLayer") return "--dungeon needs --start MapLayer";
  }
  if (!options.headless) {
    if (scriptGiven) return "--script needs --headless";
    if (options.epoch) return "--epoch needs --headless";
  }
  return "";
}

// The autopilot's options make sense only with it, and the report only headless.
std::string ValidateAutoplay(const CommandLine& options, bool scriptGiven) {
  // A run count of 0 can only mean that --runs was absent, because the parser accepts nothing
  // below 1.
  const bool reporting =
      options.autoplayRuns != 0 || !options.reportFile.empty() || !options.chartFile.empty();
  if (!options.autoplay && reporting) return "--runs, --report and --chart need --autoplay";
  if (!options.autoplay) return "";
  if (scriptGiven) return "--autoplay plays on its own: it takes no --script";
  if (!options.headless && reporting) return "--runs, --report and --chart need --headless";
  return "";
}

// The last second of the year 9999: as far as the game's dates are written.
constexpr std::int64_t kLastEpoch = 253402300799;

// Whole seconds from 0 to kLastEpoch, read as text so that nothing too large is clamped quietly.
bool ParseEpoch(const std::string& text, std::int64_t* epoch) {
  // Twelve digits is the length of kLastEpoch itself, so std::stoll cannot overflow. A value such
  // as 999999999999 passes here and is refused by the comparison at the end.
  if (text.empty() || text.size() > 12 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  *epoch = std::stoll(text);
  return *epoch <= kLastEpoch;
}

}  // namespace

const std::vector<std::string>& StartableScenes() {
  static const std::vector<std::string> scenes = {
      "LoadingLayer", "OpeningScene", "RankScene",           "MapLayer",
      "SceneInven",   "Shop",         "CollectingRoomScene", "EndingScene"};
  return scenes;
}

CommandLineResult ParseCommandLine(int argc, const char* const* argv) {
  CommandLineResult result;
  CommandLine& options = result.options;
  std::string window;
  std::string dungeon;
  std::string epoch;

  // The options below are bound by reference to these locals and to the result's fields, which
  // must therefore outlive the parse call.
  CLI::App app{"Dice Delve: a dungeon crawl of dice, reels, loot and a shop.", "dice-delve"};
  app.set_version_flag("--version", std::string("dice-delve ") + DD_VERSION);
  app.add_flag("--headless", options.headless,
               "Run without a window or audio device on a virtual clock, driven by a script");
  CLI::Option* storeOption = app.add_option(
      "--store", options.storePath, "Settings store file (default: the user's data folder)");
  CLI::Option* epochOption =
      app.add_option("--epoch", epoch, "Headless: the wall-clock seconds at start (default: now)");
  CLI::Option* scriptOption =
      app.add_option("--script", options.script, "Headless: script file, or - for standard input");
  app.add_option("--start", options.startScene, "Load the saved game and start on this scene")
      ->check(CLI::IsMember(StartableScenes()));
  app.add_option("--dungeon", dungeon, "With --start MapLayer: the dungeon LEVEL:AREA");
  app.add_option("--window", window, "Window size WIDTHxHEIGHT (default 480x720)");
  app.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
  app.add_option("--assets", options.assetDir, "Look for pictures, sounds and fonts here first")
      ->check(CLI::ExistingDirectory);
  app.add_flag("--autoplay", options.autoplay,
               "Let the autopilot play (in a window, any touch or key takes over)");
  app.add_option("--runs", options.autoplayRuns, "Headless autoplay: stop after this many runs")
      ->check(CLI::Range(1, 100000000));
  app.add_option("--report", options.reportFile, "Headless autoplay: write the runs as JSON here");
  app.add_option("--chart", options.chartFile, "Headless autoplay: draw the balance chart here");
  app.add_option("--strategy", options.strategy,
                 "Autoplay: a strategy preset (steady, bold, careful) or a strategy file");

  try {
    // CLI11 reports help and version requests as exceptions derived from ParseError. Their
    // handlers have to come before the general one, or --help would end as an error with status 2.
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    result.out = app.help();
    return result;
  } catch (const CLI::CallForVersion& version) {
    result.out = std::string(version.what()) + "\n";
    return result;
  } catch (const CLI::ParseError& error) {
    result.exitCode = 2;
    result.err = std::string("dice-delve: ") + error.what() + "\n" + app.help();
    return result;
  }

  std::int64_t seconds = 0;
  // The option converts to true when it was given at all, so an explicit empty value is reported
  // as an error instead of meaning the current time.
  if (*epochOption && !ParseEpoch(epoch, &seconds)) {
    result.exitCode = 2;
    result.err = "dice-delve: --epoch: expected whole seconds since 1970, from 0 to " +
                 std::to_string(kLastEpoch) + " (the end of the year 9999), got '" + epoch + "'\n" +
                 app.help();
    return result;
  }
  if (*epochOption) options.epoch = seconds;
  std::string problem = Validate(options, window, dungeon, static_cast<bool>(*storeOption),
                                 static_cast<bool>(*scriptOption));
  if (problem.empty()) problem = ValidateAutoplay(options, static_cast<bool>(*scriptOption));
  if (!problem.empty()) {
    result.exitCode = 2;
    result.err = "dice-delve: " + problem + "\n" + app.help();
    return result;
  }
  // Filled in only after the checks. It also happens with headless autoplay, so a script of "-"
  // does not prove that --script was given.
  if (options.headless && options.script.empty()) options.script = "-";
  result.run = true;
  return result;
}

}  // namespace dd
