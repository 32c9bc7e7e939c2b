#include "platform/headless/offscreen_canvas.h"
#include "platform/sdl/design_mapping.h"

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

TEST(OffscreenCanvas, AShotOfAnotherShapeKeepsTheStageAndFillsTheBands) {
  Director director;
  auto scene = Scene::Create("RankScene");
  // A red band over the lower quarter of the design area on a blue screen.
  scene->AddChild(LayerColor::Create({0, 0, 255, 255}, 320, 480));
  scene->AddChild(LayerColor::Create({255, 0, 0, 255}, 320, 120));
  director.RunWithScene(scene);

  // Taller than 2:3: a 200 × 300 stage in the middle, bands of 150 above and below.
  OffscreenCanvas canvas(200, 600);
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
  const Color4B bottom = PixelOf(png, 100, 440);
  const Color4B top = PixelOf(png, 100, 160);
  const Color4B aboveBand = PixelOf(png, 199, 370);  // the red ends at 3/4 of the stage
  const Color4B lowerBand = PixelOf(png, 100, 590);
  const Color4B upperBand = PixelOf(png, 100, 10);
  SDL_FreeSurface(png);
  EXPECT_EQ(bottom.r, 255);
  EXPECT_EQ(bottom.b, 0);
  EXPECT_EQ(top.r, 0);
  EXPECT_EQ(top.b, 255);
  EXPECT_EQ(aboveBand.b, 255);
  EXPECT_EQ(top.a, 255);
  for (const Color4B& band : {lowerBand, upperBand}) {
    EXPECT_EQ(band.r, kBorderColour.r);
    EXPECT_EQ(band.g, kBorderColour.g);
    EXPECT_EQ(band.b, kBorderColour.b);
  }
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
