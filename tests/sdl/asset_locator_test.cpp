/*
 * Checks on real files in two folders how a sound or picture name becomes a path, including other
 * endings, missing names and directories.
 */
#include "platform/desktop/asset_locator.h"

#include <gtest/gtest.h>

#include <fstream>

#include "sdl/sdl_fixture.h"

namespace dd {
namespace {

// The temporary stream closes at the end of the statement, so the file is on disk before any
// lookup.
void Touch(const std::string& path) {
  std::ofstream(path) << "x";
}

TEST(AssetLocator, MusicFallsBackToTheSameStemWithAnotherEnding) {
  AssetFolder cli;
  AssetFolder build;
  Touch(build.File("bg_title_opening.ogg"));
  Touch(cli.File("bg_dungeon.mp3"));
  Touch(build.File("bg_dungeon.wav"));
  AssetLocator assets({cli.Path(), build.Path()});
  // The .mp3 asked for is also in this list, yet bg_dungeon.mp3 must come back only once.
  const std::vector<std::string> endings = {".ogg", ".wav", ".mp3", ".flac"};

  EXPECT_EQ(assets.FindAll("bg_title_opening.mp3", endings),
            std::vector<std::string>{build.File("bg_title_opening.ogg")});
  // The exact name comes first, then the other endings in order.
  EXPECT_EQ(assets.FindAll("bg_dungeon.mp3", endings),
            (std::vector<std::string>{cli.File("bg_dungeon.mp3"), build.File("bg_dungeon.wav")}));
  EXPECT_TRUE(assets.FindAll("bg_none.mp3", endings).empty());
  EXPECT_EQ(assets.Find("bg_dungeon.wav"), build.File("bg_dungeon.wav"));
  // A folder is not a file.
  std::filesystem::create_directory(cli.File("sub.png"));
  EXPECT_EQ(assets.FindQuietly("sub.png"), "");
}

}  // namespace
}  // namespace dd
