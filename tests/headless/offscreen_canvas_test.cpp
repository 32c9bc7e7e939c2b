/*
 * Draws small engine scenes into an in-memory canvas and reads the pixels back, either from the
 * PNG it saves or straight from its surface. The drawing tests each build their own Director, so
 * no scene carries over between them. The comparison test draws one screen twice, once with the
 * window's graphics source and once with the headless one, and demands equal pixels. The last test
 * asks the headless source alone for textures.
 */
#include "platform/sdl/offscreen_canvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/director.h"
#include "platform/engine/label.h"
#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "platform/headless/headless_graphics_source.h"
#include "platform/services.h"

namespace dd {
namespace {

// The pitch counts bytes and may include padding, so it is divided by 4 to step over rows of
// 32-bit pixels. The surface must therefore have a four-byte format, as RGBA32 does.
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

  // The 320 x 480 scene is scaled by 0.625 across and 1.25 down, so the band's 120 units become
  // 150 pixels, rows 450 to 599 of the file.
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
  // Scene heights run up from the bottom but picture rows run down from the top, so row 590 lies
  // in the band and row 10 in the blue.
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

// The shot of a screen of pictures and text, its graphics from `source`.
std::vector<Uint32> ShotOf(GraphicsSource& source, const std::vector<std::string>& folders) {
  Director director;
  director.SetGraphicsSource(&source);
  // The director is a local, so the saved services are put back once the drawing is done;
  // otherwise Platform() would go on pointing at a destroyed object.
  const Services saved = Platform();
  Platform().director = &director;
  auto scene = Scene::Create("RankScene");
  scene->AddChild(LayerColor::Create({20, 40, 60, 255}, 320, 480));
  auto picture = Sprite::Create("img_title01.png");
  picture->SetPosition(160, 300);
  scene->AddChild(picture);
  auto line = Label::Create("Touch to start", "Arial", 18);
  line->SetPosition(160, 120);
  scene->AddChild(line);
  auto boxed = Label::Create("A notice wrapped over lines and cut off at the bottom", "Arial", 14,
                             {120, 40}, TextAlignH::kRight, TextAlignV::kBottom);
  boxed->SetPosition(100, 60);
  scene->AddChild(boxed);
  director.RunWithScene(scene);

  OffscreenCanvas canvas(360, 540, folders);
  canvas.Draw(director);
  Platform() = saved;
  SDL_Surface* surface = canvas.Surface();
  const auto* pixels = static_cast<const Uint32*>(surface->pixels);
  return {pixels, pixels + surface->h * (surface->pitch / 4)};
}

TEST(OffscreenCanvas, PicturesAndTextKnownOnlyBySizeDrawAsTheWindowsSourceDrawsThem) {
  const std::vector<std::string> folders = {DD_ASSET_DIR};
  AssetLocator windowAssets(folders);
  SdlGraphicsSource window(windowAssets);
  // 1.125 is 360 / 320 and 540 / 480, the shot's size over the design size; both sources need the
  // same scale for an exact comparison.
  window.SetPixelScale(1.125f);
  AssetLocator headlessAssets(folders);
  HeadlessGraphicsSource headless(headlessAssets);
  headless.SetPixelScale(1.125f);

  const std::vector<Uint32> want = ShotOf(window, folders);
  const std::vector<Uint32> got = ShotOf(headless, folders);
  ASSERT_EQ(got.size(), want.size());
  EXPECT_TRUE(got == want);
  // Without text or the picture the shot would be one colour and prove nothing.
  EXPECT_NE(std::count(want.begin(), want.end(), want.front()),
            static_cast<std::ptrdiff_t>(want.size()));
}

TEST(HeadlessGraphicsSource, AFileThatIsMissingOrNoPictureGivesNoTexture) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / "dd_headless_graphics_test";
  std::filesystem::create_directories(folder);
  // This file exists under a picture's name but holds plain text, so it tests decoding, while the
  // next name tests a failed lookup. The real picture loaded last shows that two failures leave
  // the source usable.
  std::ofstream(folder / "notes.png") << "not a picture at all";
  AssetLocator assets({folder.string(), DD_ASSET_DIR});
  HeadlessGraphicsSource source(assets);
  EXPECT_EQ(source.LoadTexture("notes.png"), nullptr);
  EXPECT_EQ(source.LoadTexture("no-such-picture.png"), nullptr);
  const TexturePtr title = source.LoadTexture("img_title01.png");
  ASSERT_NE(title, nullptr);
  EXPECT_GT(title->Width(), 0);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace dd
