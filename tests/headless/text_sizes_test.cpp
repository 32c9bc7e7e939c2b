// Headless play sizes text with its own layout and the window with SDL_ttf; a label that took
// another size headless would place everything after it elsewhere than the window does, and
// its screenshots would lie. So every text and picture the game asks for on the scripted roads
// must come out the same size from both.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game/game_hooks.h"
#include "app/run_headless.h"
#include "app/start_up.h"
#include "autoplay/screen_places.h"
#include "platform/desktop/asset_locator.h"
#include "platform/desktop/design_mapping.h"
#include "platform/sdl/sdl_graphics_source.h"

namespace dd {
namespace {

struct Tally {
  int texts = 0;
  int pictures = 0;
  std::vector<std::string> differences;
};

std::string Describe(const std::string& text, const TextStyle& style, const TextImage& headless,
                     const TextImage& window) {
  std::ostringstream out;
  out << "'" << text << "' at " << style.size << " pt in " << style.box.width << " x "
      << style.box.height << ": headless " << headless.size.width << " x " << headless.size.height
      << (headless.texture ? "" : " (no picture)") << ", window " << window.size.width << " x "
      << window.size.height << (window.texture ? "" : " (no picture)");
  return out.str();
}

// Answers the game from the headless source and asks the window's the same.
class BothSources final : public GraphicsSource {
 public:
  BothSources(GraphicsSource& headless, float pixelsPerPoint, Tally& tally)
      : headless_(headless), assets_(AssetFolders("")), window_(assets_), tally_(tally) {
    window_.SetPixelScale(pixelsPerPoint);
  }

  TexturePtr LoadTexture(const std::string& file) override {
    TexturePtr got = headless_.LoadTexture(file);
    const TexturePtr want = window_.LoadTexture(file);
    ++tally_.pictures;
    if (!got != !want ||
        (got && (got->Width() != want->Width() || got->Height() != want->Height()))) {
      tally_.differences.push_back("picture " + file);
    }
    return got;
  }

  TextImage RenderText(const std::string& text, const TextStyle& style) override {
    TextImage got = headless_.RenderText(text, style);
    const TextImage want = window_.RenderText(text, style);
    ++tally_.texts;
    const bool same = got.size.width == want.size.width && got.size.height == want.size.height &&
                      !got.texture == !want.texture &&
                      (!got.texture || (got.texture->Width() == want.texture->Width() &&
                                        got.texture->Height() == want.texture->Height()));
    if (!same) tally_.differences.push_back(Describe(text, style, got, want));
    return got;
  }

 private:
  GraphicsSource& headless_;
  AssetLocator assets_;
  SdlGraphicsSource window_;
  Tally& tally_;
};

struct Road {
  const char* name;
  std::string script;  // in tests/scripts, or the lines of a script when it holds a newline
  std::vector<std::string> arguments;
  int width;
  int height;
};

// A script line that taps a point of the window.
std::string Tap(Vec2 at) {
  std::ostringstream line;
  line << "tap " << at.x << ' ' << at.y << '\n';
  return line.str();
}

// Throws, spins and stops on the battle's main button, with the other controls (the hero, its
// skill menu, the windows' buttons) between: a later level's monsters and pictures.
std::string BattleTaps() {
  const Vec2 others[] = {places::kLeft, places::kHero, places::kBag, {133, 328},
                         {133, 283},    {133, 237},    {160, 300}};
  std::string script = "wait 1\n";
  for (int i = 0; i < 300; ++i) {
    script += Tap(places::kAction) + "wait 1.2\n";
    if (i % 4 == 3) script += Tap(others[(i / 4) % 7]) + "wait 0.5\n";
  }
  return script;
}

const Road kRoads[] = {
    {"whole first loop", "whole_loop.txt", {"--epoch", "1700000000"}, 480, 720},
    {"a battle on a phone's screen",
     "battle_golden.txt",
     {"--epoch", "1000004", "--start", "MapLayer", "--dungeon", "1:1"},
     1080,
     1620},
    {"the pub on a small window",
     "pub_golden.txt",
     {"--epoch", "1700000006", "--start", "MapLayer", "--dungeon", "3:1"},
     240,
     360},
    {"the autopilot's runs", "", {"--epoch", "1700000000", "--autoplay", "--runs", "12"}, 480, 720},
    {"a later level's battle",
     BattleTaps(),
     {"--epoch", "1700000000", "--start", "MapLayer", "--dungeon", "5:3"},
     1080,
     1620},
    {"the shop", "wait 2\ntap 160 240\nwait 2\n", {"--start", "Shop"}, 720, 1080},
    {"the inventory", "wait 2\ntap 100 300\nwait 2\n", {"--start", "SceneInven"}, 480, 720},
    {"the ending", "wait 30\n", {"--start", "EndingScene"}, 480, 720},
};

TEST(TextSizes, EveryTextOnTheScriptedRoadsTakesTheWindowsSizeHeadless) {
  for (const Road& road : kRoads) {
    SCOPED_TRACE(road.name);
    const std::filesystem::path work =
        std::filesystem::temp_directory_path() / ("dd_text_sizes_" + std::to_string(getpid()));
    std::filesystem::remove_all(work);
    std::filesystem::create_directories(work);
    const std::string size = std::to_string(road.width) + "x" + std::to_string(road.height);
    std::vector<std::string> args = {
        "dice-delve", "--headless", "--store", (work / "store.db").string(), "--window", size};
    args.insert(args.end(), road.arguments.begin(), road.arguments.end());
    const std::string& script = road.script;
    if (script.find('\n') != std::string::npos) {
      std::ofstream(work / "script.txt") << script;
      args.insert(args.end(), {"--script", (work / "script.txt").string()});
    } else if (!script.empty()) {
      args.insert(args.end(),
                  {"--script", std::string(DD_TEST_SOURCE_DIR) + "/tests/scripts/" + script});
    }
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    const CommandLineResult command = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    ASSERT_TRUE(command.run) << command.err;

    Tally tally;
    const float scale = PixelsPerPoint(road.width, road.height);
    std::unique_ptr<GameHooks> game = MakeGameHooks();
    std::ostringstream out;
    std::streambuf* saved = std::cout.rdbuf(out.rdbuf());
    const int status = RunHeadless(command.options, *game, [&](GraphicsSource& headless) {
      return std::make_unique<BothSources>(headless, scale, tally);
    });
    std::cout.rdbuf(saved);
    std::filesystem::remove_all(work);

    EXPECT_EQ(status, 0);
    // A road that laid out no text would prove nothing.
    EXPECT_GT(tally.texts, 0);
    EXPECT_GT(tally.pictures, 0);
    for (const std::string& difference : tally.differences) ADD_FAILURE() << difference;
  }
}

}  // namespace
}  // namespace dd
