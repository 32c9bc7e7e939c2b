#include "app/start_up.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/executable_folder.h"
#include "platform/engine/director.h"
#include "platform/engine/scene.h"
#include "state/info.h"

namespace dd {
namespace {

// Notes the order of the calls and the run's level and area as each scene is built.
class FakeGame final : public GameHooks {
 public:
  std::shared_ptr<Scene> FirstScene() override {
    steps.push_back("first");
    return Scene::Create("LoadingLayer");
  }
  std::shared_ptr<Scene> BuildScene(const std::string& className) override {
    steps.push_back("build " + className + " at " + std::to_string(g_Info.dungeonLv) + ":" +
                    std::to_string(g_Info.dungeonArea));
    return className == "Missing" ? nullptr : Scene::Create(className);
  }
  void LoadSavedGame() override {
    steps.push_back("load");
    // The loader leaves the run fields alone; --dungeon must still win over whatever is there.
    g_Info.dungeonLv = 7;
    g_Info.dungeonArea = 1;
  }
  std::optional<nlohmann::json> RunState(Scene&) override { return std::nullopt; }

  std::vector<std::string> steps;
};

TEST(LaunchFirstScene, TheTitleNeedsNoLoader) {
  FakeGame game;
  Director director;
  std::string error;
  ASSERT_TRUE(LaunchFirstScene(CommandLine{}, game, director, &error)) << error;
  EXPECT_EQ(game.steps, std::vector<std::string>{"first"});
  EXPECT_EQ(director.RunningScene()->ClassName(), "LoadingLayer");
}

TEST(LaunchFirstScene, StartLoadsTheSaveThenSetsTheDungeonThenBuilds) {
  FakeGame game;
  Director director;
  CommandLine options;
  options.startScene = "MapLayer";
  options.dungeonLevel = 3;
  options.dungeonArea = 2;
  std::string error;
  ASSERT_TRUE(LaunchFirstScene(options, game, director, &error)) << error;
  EXPECT_EQ(game.steps, (std::vector<std::string>{"load", "build MapLayer at 3:2"}));
  EXPECT_EQ(director.RunningScene()->ClassName(), "MapLayer");

  options.startScene = "Shop";
  options.dungeonLevel = options.dungeonArea = 0;
  game.steps.clear();
  ASSERT_TRUE(LaunchFirstScene(options, game, director, &error)) << error;
  EXPECT_EQ(game.steps, (std::vector<std::string>{"load", "build Shop at 7:1"}));
}

TEST(LaunchFirstScene, ASceneThatCannotBeBuiltIsAnError) {
  FakeGame game;
  Director director;
  CommandLine options;
  options.startScene = "Missing";
  std::string error;
  EXPECT_FALSE(LaunchFirstScene(options, game, director, &error));
  EXPECT_EQ(error, "cannot build the scene Missing");
  EXPECT_EQ(director.RunningScene(), nullptr);
}

// The installed game finds its pictures beside its bin folder, as it did when SDL told it where
// that is; the command line's folder comes first and the build's last.
TEST(AssetFolders, TheInstallationsFolderIsFoundFromTheProgramsOwnPlace) {
  char* base = SDL_GetBasePath();
  ASSERT_NE(base, nullptr) << SDL_GetError();
  const std::string sdlFolder = base;
  SDL_free(base);
  EXPECT_EQ(ExecutableFolder(), sdlFolder);
  EXPECT_EQ(
      AssetFolders("mine"),
      (std::vector<std::string>{"mine", sdlFolder + "../share/dice-delve/assets", DD_ASSET_DIR}));
}

}  // namespace
}  // namespace dd
