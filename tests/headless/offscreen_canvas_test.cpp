#include "platform/headless/offscreen_canvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/engine/director.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"

namespace dd {
namespace {

Color4B PixelOf(SDL_Surface* rgba, int x, int y) {
  const Uint32 value = static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x];
  Color4B c;
  SDL_GetRGBA(value, rgba->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

TEST(OffscreenCanvas, AShotIsTheDirectorsFrameStretchedOverTheWindowSize) {
  Director director;
  auto scene = Scene::Create("RankScene");
  // A red band over the lower quarter of the design area on a blue screen.
  scene->AddChild(LayerColor::Create({0, 0, 255, 255}, 320, 480));
  scene->AddChild(LayerColor::Create({255, 0, 0, 255}, 320, 120));
  director.RunWithScene(scene);

  OffscreenCanvas canvas(200, 600);  // another shape than the design area: stretched
  std::string error;
  ASSERT_TRUE(canvas.Ready(&error)) << error;
  canvas.Draw(director);
  const std::string file =
      (std::filesystem::temp_directory_path() / "dd_offscreen_canvas_test.png").string();
  ASSERT_TRUE(canvas.SavePng(file, &error)) << error;

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  SDL_Surface* png = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  std::remove(file.c_str());
  ASSERT_NE(png, nullptr);
  EXPECT_EQ(png->w, 200);
  EXPECT_EQ(png->h, 600);
  const Color4B bottom = PixelOf(png, 100, 590);
  const Color4B top = PixelOf(png, 100, 10);
  const Color4B aboveBand = PixelOf(png, 199, 440);  // the band ends at 3/4 of the height
  SDL_FreeSurface(png);
  EXPECT_EQ(bottom.r, 255);
  EXPECT_EQ(bottom.b, 0);
  EXPECT_EQ(top.r, 0);
  EXPECT_EQ(top.b, 255);
  EXPECT_EQ(aboveBand.b, 255);
  EXPECT_EQ(top.a, 255);
}

TEST(OffscreenCanvas, AnUnwritablePlaceIsReportedNotIgnored) {
  Director director;
  OffscreenCanvas canvas(48, 72);
  canvas.Draw(director);
  std::string error;
  EXPECT_FALSE(canvas.SavePng("/nonexistent-folder/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent-folder/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace dd
