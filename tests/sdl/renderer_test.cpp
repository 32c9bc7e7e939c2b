#include "platform/sdl/sdl_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"

#include "platform/sdl/sdl_graphics_source.h"
#include "platform/sdl/sdl_texture.h"
#include "sdl/sdl_fixture.h"

namespace dd {
namespace {

// A quad over the design rectangle (x, y, w, h), origin bottom left.
Quad DesignQuad(float x, float y, float w, float h) {
  Quad q;
  q.v[0] = {{x, y + h}, {0, 0}};
  q.v[1] = {{x, y}, {0, 1}};
  q.v[2] = {{x + w, y + h}, {1, 0}};
  q.v[3] = {{x + w, y}, {1, 1}};
  return q;
}

class SoftwareCanvas : public ::testing::Test {
 protected:
  // 480 × 720: one and a half pixels per design point.
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 480, 720, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_NE(sdl_, nullptr) << SDL_GetError();
    renderer_ = std::make_unique<SdlRenderer>(sdl_, false);
  }
  void TearDown() override {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
  }
  Color4B At(int x, int y) { return PixelAt(surface_, x, y); }

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(SoftwareCanvas, ASolidQuadLandsWhereItsDesignPointsMapWithTheOriginAtTheBottom) {
  renderer_->BeginFrame({0, 0, 0, 255});
  // The lower-left quarter of the design area.
  renderer_->DrawQuad(nullptr, DesignQuad(0, 0, 160, 240), {255, 0, 0, 255}, {});
  renderer_->EndFrame();
  const Color4B inside = At(100, 600);
  EXPECT_EQ(inside.r, 255);
  EXPECT_EQ(inside.g, 0);
  const Color4B above = At(100, 300);
  EXPECT_EQ(above.r, 0);
  const Color4B right = At(300, 600);
  EXPECT_EQ(right.r, 0);
}

TEST_F(SoftwareCanvas, TexturesAreTintedByTheQuadColourAndAdditiveModesStillLighten) {
  AssetFolder folder;
  folder.WritePng("white.png", 8, 8, {255, 255, 255, 255});
  AssetLocator assets({folder.Path()});
  SdlGraphicsSource graphics(assets);
  const TexturePtr white = graphics.LoadTexture("white.png");
  ASSERT_NE(white, nullptr);

  renderer_->BeginFrame({0, 0, 100, 255});
  renderer_->DrawQuad(white.get(), DesignQuad(0, 0, 320, 240), {0, 255, 0, 255}, {});
  // (one, one) is not a mode the software renderer takes: it must fall back to adding light
  // rather than paint over the blue.
  renderer_->DrawQuad(white.get(), DesignQuad(0, 240, 320, 240), {100, 0, 0, 255},
                      {BlendFactor::kOne, BlendFactor::kOne});
  renderer_->EndFrame();

  const Color4B tinted = At(240, 600);
  EXPECT_EQ(tinted.r, 0);
  EXPECT_EQ(tinted.g, 255);
  EXPECT_EQ(tinted.b, 0);
  const Color4B added = At(240, 100);
  EXPECT_NEAR(added.r, 100, 2);
  EXPECT_EQ(added.b, 100);
}

TEST_F(SoftwareCanvas, OneTextureDrawsOnTwoRenderersAndOutlivesEither) {
  AssetFolder folder;
  folder.WritePng("red.png", 4, 4, {255, 0, 0, 255});
  AssetLocator assets({folder.Path()});
  SdlGraphicsSource graphics(assets);
  const TexturePtr red = graphics.LoadTexture("red.png");
  ASSERT_NE(red, nullptr);

  renderer_->BeginFrame({0, 0, 0, 255});
  renderer_->DrawQuad(red.get(), DesignQuad(0, 0, 320, 480), {255, 255, 255, 255}, {});
  renderer_->EndFrame();
  EXPECT_EQ(At(10, 10).r, 255);

  // A second canvas, made and thrown away while the texture lives on.
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 64, 96, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* otherSdl = SDL_CreateSoftwareRenderer(other);
  {
    SdlRenderer second(otherSdl, false);
    second.BeginFrame({0, 0, 0, 255});
    second.DrawQuad(red.get(), DesignQuad(0, 0, 320, 480), {255, 255, 255, 255}, {});
    second.EndFrame();
  }
  SDL_DestroyRenderer(otherSdl);
  EXPECT_EQ(PixelAt(other, 32, 48).r, 255);
  SDL_FreeSurface(other);

  renderer_->BeginFrame({0, 0, 0, 255});
  renderer_->DrawQuad(red.get(), DesignQuad(0, 0, 320, 480), {255, 255, 255, 255}, {});
  renderer_->EndFrame();
  EXPECT_EQ(At(10, 10).r, 255);
}

TEST_F(SoftwareCanvas, PicturesDecodeOnFirstDrawUploadOncePerRendererAndAgainAfterAReset) {
  AssetFolder folder;
  folder.WritePng("red.png", 4, 4, {255, 0, 0, 255});
  AssetLocator assets({folder.Path()});
  SdlGraphicsSource graphics(assets);
  const TexturePtr picture = graphics.LoadTexture("red.png");
  ASSERT_NE(picture, nullptr);
  const auto& pixels = dynamic_cast<const SdlTexture&>(*picture);
  // Sized from the file's header alone: nothing is decoded until it is drawn.
  EXPECT_EQ(picture->Width(), 4);
  EXPECT_FALSE(pixels.HasPixelsInMemory());
  auto draw = [&] {
    renderer_->BeginFrame({0, 0, 0, 255});
    renderer_->DrawQuad(picture.get(), DesignQuad(0, 0, 320, 480), {255, 255, 255, 255}, {});
    renderer_->EndFrame();
    return At(240, 360);
  };
  EXPECT_EQ(draw().r, 255);
  // Uploaded, the decoded pixels are let go; a new file under the same name is not read ...
  EXPECT_FALSE(pixels.HasPixelsInMemory());
  folder.WritePng("red.png", 4, 4, {0, 255, 0, 255});
  EXPECT_EQ(draw().r, 255);
  // ... until the device is reset and the picture is decoded and uploaded again.
  renderer_->ForgetTextures();
  const Color4B again = draw();
  EXPECT_EQ(again.r, 0);
  EXPECT_EQ(again.g, 255);
}

// Every pixel of an RGBA32 surface, row by row.
std::vector<Uint32> AllPixels(SDL_Surface* s) {
  std::vector<Uint32> pixels;
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    pixels.insert(pixels.end(), row, row + s->w);
  }
  return pixels;
}

TEST_F(SoftwareCanvas, TextLetsItsPixelsGoOnceUploadedAndDrawsTheSameAgainElsewhere) {
  struct Case {
    const char* name;
    const char* text;
    Size box;
    TextAlignH alignH;
    TextAlignV alignV;
  };
  const Case cases[] = {
      {"one line", "Not enough MP", {0, 0}, TextAlignH::kCenter, TextAlignV::kTop},
      {"wrapped in a box",
       "Due to Your equipment's slot is full",
       {120, 90},
       TextAlignH::kLeft,
       TextAlignV::kCenter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AssetFolder empty;
    AssetLocator assets({empty.Path()});
    auto graphics = std::make_unique<SdlGraphicsSource>(assets);
    graphics->SetPixelScale(1.5f);  // this canvas's pixels per design point
    TextStyle style;
    style.size = 18.0f;
    style.box = c.box;
    style.alignH = c.alignH;
    style.alignV = c.alignV;
    const TextImage image = graphics->RenderText(c.text, style);
    ASSERT_NE(image.texture, nullptr);
    const auto& text = dynamic_cast<const SdlTexture&>(*image.texture);
    auto drawOn = [&](SdlRenderer& renderer) {
      renderer.BeginFrame({0, 0, 60, 255});
      renderer.DrawQuad(image.texture.get(),
                        DesignQuad(20, 200, image.size.width, image.size.height),
                        {255, 255, 0, 255}, {});
      renderer.EndFrame();
    };
    drawOn(*renderer_);
    const std::vector<Uint32> first = AllPixels(surface_);
    EXPECT_FALSE(text.HasPixelsInMemory());

    // The window's scale changes and the source is gone: the text still draws as it was made.
    graphics->SetPixelScale(3.0f);
    graphics.reset();
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 480, 720, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* otherSdl = SDL_CreateSoftwareRenderer(other);
    {
      SdlRenderer second(otherSdl, false);
      drawOn(second);
    }
    SDL_DestroyRenderer(otherSdl);
    EXPECT_FALSE(text.HasPixelsInMemory());
    EXPECT_EQ(AllPixels(other), first);
    SDL_FreeSurface(other);

    renderer_->ForgetTextures();
    drawOn(*renderer_);
    EXPECT_EQ(AllPixels(surface_), first);
  }
}

TEST_F(SoftwareCanvas, PicturesNotDrawnLatelyLeaveTheRendererAndComeBackTheSame) {
  AssetFolder folder;
  folder.WritePng("kept.png", 4, 4, {255, 0, 0, 255});
  folder.WritePng("left.png", 4, 4, {0, 255, 0, 255});
  AssetLocator assets({folder.Path()});
  SdlGraphicsSource graphics(assets);
  graphics.SetPixelScale(1.5f);
  const TexturePtr kept = graphics.LoadTexture("kept.png");
  const TexturePtr left = graphics.LoadTexture("left.png");
  TextStyle style;
  style.size = 20.0f;
  const TextImage words = graphics.RenderText("Not enough MP", style);
  ASSERT_TRUE(kept && left && words.texture);
  const auto uploaded = [&](const TexturePtr& t) {
    return dynamic_cast<const SdlTexture&>(*t).UploadedTo(sdl_);
  };
  // A second renderer's textures are its own business.
  SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 48, 72, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* otherSdl = SDL_CreateSoftwareRenderer(other);
  auto second = std::make_unique<SdlRenderer>(otherSdl, false);
  auto frame = [&](bool all) {
    renderer_->BeginFrame({0, 0, 0, 255});
    renderer_->DrawQuad(kept.get(), DesignQuad(0, 0, 160, 480), {255, 255, 255, 255}, {});
    if (all) {
      renderer_->DrawQuad(left.get(), DesignQuad(160, 0, 160, 480), {255, 255, 255, 255}, {});
      renderer_->DrawQuad(words.texture.get(),
                          DesignQuad(10, 300, words.size.width, words.size.height),
                          {255, 255, 0, 255}, {});
    }
    renderer_->EndFrame();
    SdlTexture::CountFrame();
    return AllPixels(surface_);
  };
  second->BeginFrame({0, 0, 0, 255});
  second->DrawQuad(left.get(), DesignQuad(0, 0, 320, 480), {255, 255, 255, 255}, {});
  second->EndFrame();

  const std::vector<Uint32> before = frame(true);
  frame(false);
  // Drawn one frame ago: still within the last two.
  EXPECT_EQ(SdlTexture::LetGoOfUndrawn(sdl_, 2), 0);
  frame(false);
  EXPECT_EQ(SdlTexture::LetGoOfUndrawn(sdl_, 2), 2);
  EXPECT_TRUE(uploaded(kept));
  EXPECT_FALSE(uploaded(left));
  EXPECT_FALSE(uploaded(words.texture));
  EXPECT_TRUE(dynamic_cast<const SdlTexture&>(*left).UploadedTo(otherSdl));

  EXPECT_EQ(frame(true), before);
  EXPECT_TRUE(uploaded(left));
  EXPECT_TRUE(uploaded(words.texture));
  second.reset();
  SDL_DestroyRenderer(otherSdl);
  SDL_FreeSurface(other);
}

TEST_F(SoftwareCanvas, APictureThatWillNotDecodeDrawsNothingAndWarnsOnce) {
  AssetFolder folder;
  folder.WritePng("torn.png", 64, 64, {255, 0, 0, 255});
  AssetLocator assets({folder.Path()});
  SdlGraphicsSource graphics(assets);
  const TexturePtr picture = graphics.LoadTexture("torn.png");
  ASSERT_NE(picture, nullptr);
  // Keep the header and lose the pixels after it.
  std::filesystem::resize_file(folder.File("torn.png"), 40);
  static int warnings;
  warnings = 0;
  SetLogSink([](LogLevel level, const std::string&) {
    if (level == LogLevel::kWarning) ++warnings;
  });
  for (int frame = 0; frame < 3; ++frame) {
    renderer_->BeginFrame({0, 0, 0, 255});
    renderer_->DrawQuad(picture.get(), DesignQuad(0, 0, 320, 480), {255, 255, 255, 255}, {});
    renderer_->EndFrame();
  }
  SetLogSink(nullptr);
  EXPECT_EQ(At(240, 360).r, 0);
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace dd

namespace dd {
namespace {

// A landscape output, as a full-HD screen in fullscreen: the design area is stretched over all
// of it, with no bands beside it.
TEST(WideCanvas, TheDesignAreaIsStretchedOverTheWholeOutput) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr) << SDL_GetError();
  {
    SdlRenderer renderer(sdl, false);
    renderer.BeginFrame({0, 0, 0, 255});
    // The left half of the lower half of the design area.
    renderer.DrawQuad(nullptr, DesignQuad(0, 0, 160, 240), {255, 0, 0, 255}, {});
    renderer.EndFrame();
  }
  const struct {
    int x, y;
    Color4B colour;
  } pixels[] = {
      {10, 400, {255, 0, 0, 255}},   // reaches the output's left edge
      {310, 400, {255, 0, 0, 255}},  // and twice its design width
      {330, 400, {0, 0, 0, 255}},   {630, 400, {0, 0, 0, 255}},
      {10, 230, {0, 0, 0, 255}},  // half the output's height, as half the design's
  };
  for (const auto& p : pixels) {
    SCOPED_TRACE(::testing::Message() << p.x << "," << p.y);
    const Color4B c = PixelAt(surface, p.x, p.y);
    EXPECT_EQ(c.r, p.colour.r);
    EXPECT_EQ(c.g, p.colour.g);
    EXPECT_EQ(c.b, p.colour.b);
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// Each of these crashed SDL's software renderer when drawn as two triangles: the doubled area of
// a triangle times the texture's larger side passes what its arithmetic holds.
TEST(LargeQuads, BigPicturesOnBigOutputsDrawWholeWithoutCrashing) {
  struct Case {
    int outputWidth, outputHeight;
    int textureWidth, textureHeight;
    float across;  // design points the quad spans across, of 320; it keeps the 2:3 shape
  };
  const Case cases[] = {
      {480, 720, 2048, 2048, 320},   // the window's size, one big sheet
      {1080, 1620, 480, 800, 480},   // a background stretched past a large screenshot
      {2048, 3072, 64, 64, 320},     // a small picture over a huge output
      {1440, 2160, 2048, 128, 320},  // a long strip
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.outputWidth) + " wide, texture " +
                 std::to_string(c.textureWidth));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, c.outputWidth, c.outputHeight, 32,
                                                      SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, c.textureWidth, c.textureHeight, 32,
                                                         SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
    const std::shared_ptr<SdlTexture> picture = SdlTexture::FromSurface(pixels);
    {
      SdlRenderer renderer(sdl, false);
      renderer.BeginFrame({0, 0, 0, 255});
      const float across = c.across;
      const float high = across * 1.5f;
      renderer.DrawQuad(picture.get(), DesignQuad(160 - across / 2, 240 - high / 2, across, high),
                        {255, 255, 255, 255}, {});
      renderer.EndFrame();
    }
    // Covered edge to edge, the corners included.
    for (auto [x, y] : {std::pair{1, 1}, std::pair{c.outputWidth - 2, c.outputHeight - 2},
                        std::pair{c.outputWidth / 2, c.outputHeight / 2}}) {
      EXPECT_EQ(PixelAt(out, x, y).b, 255) << x << ", " << y;
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(out);
  }
}

}  // namespace
}  // namespace dd
