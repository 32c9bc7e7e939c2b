#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dd {

struct CommandLine {
  bool headless = false;
  std::string storePath;              // "" → the default location
  std::optional<std::int64_t> epoch;  // headless only; default: the real time at start
  std::string script;                 // headless only; "-" is standard input
  std::string startScene;             // "" → the title
  int dungeonLevel = 0;               // with --start MapLayer; 0 when not given
  int dungeonArea = 0;
  int windowWidth = 480;
  int windowHeight = 720;
  bool fullscreen = false;
  std::string assetDir;  // "" → the build's or the installation's folder

  // The autopilot plays instead of a player or a script.
  bool autoplay = false;
  int autoplayRuns = 0;             // headless: stop after this many runs; 0 plays on
  std::string reportFile;           // headless: the runs and their summary as JSON
  std::string chartFile;            // headless: the balance chart as a PNG
  std::string strategy = "steady";  // a preset name or a strategy file
};

// The scenes --start accepts.
const std::vector<std::string>& StartableScenes();

// What main does with the command line: run the game, or stop at once with an exit status
// (0 after --help or --version, 2 for a bad option) after printing `out` on stdout and `err` on
// stderr.
struct CommandLineResult {
  bool run = false;
  int exitCode = 0;
  std::string out;
  std::string err;
  CommandLine options;
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv);

}  // namespace dd
