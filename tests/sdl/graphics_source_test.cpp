/*
 * Runs an SdlGraphicsSource over folders made for each test and checks the pictures and text
 * images it returns. The fixture routes log warnings into a global list, so tests can demand
 * silence or an exact count. Text sizes are compared both in points and in texture pixels, which
 * the pixel scale ties together. One test goes down to raw glyph bytes, to show that earlier
 * renders leave no trace in later ones.
 */
#include "platform/sdl/sdl_graphics_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/sdl/sdl_texture.h"
#include "sdl/sdl_fixture.h"

namespace dd {
namespace {

std::vector<std::string> g_warnings;

void Capture(LogLevel level, const std::string& line) {
  if (level == LogLevel::kWarning) g_warnings.push_back(line);
}

class GraphicsSourceTest : public ::testing::Test {
 protected:
  // Without the clear, warnings of an earlier test would count in the next one's size checks.
  void SetUp() override {
    g_warnings.clear();
    SetLogSink(Capture);
  }
  void TearDown() override { SetLogSink(nullptr); }
};

TEST_F(GraphicsSourceTest, PicturesComeFromTheFirstFolderThatHasThem) {
  AssetFolder first;
  AssetFolder second;
  first.WritePng("img_title01.png", 48, 80, {255, 0, 0, 255});
  // The same name at another size: a width of 8 instead of 48 would mean the second folder won.
  second.WritePng("img_title01.png", 8, 8, {0, 255, 0, 255});
  second.WritePng("img_ww_banner.png", 20, 10, {0, 0, 255, 255});
  AssetLocator assets({first.Path(), second.Path()});
  SdlGraphicsSource graphics(assets);

  const TexturePtr title = graphics.LoadTexture("img_title01.png");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->Width(), 48);
  EXPECT_EQ(title->Height(), 80);
  const TexturePtr banner = graphics.LoadTexture("img_ww_banner.png");
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->Width(), 20);
  EXPECT_TRUE(g_warnings.empty());
}

TEST_F(GraphicsSourceTest, AMissingOrBrokenPictureIsNullWithOneWarningPerName) {
  AssetFolder folder;
  {
    FILE* f = std::fopen(folder.File("broken.png").c_str(), "w");
    std::fputs("not a png", f);
    std::fclose(f);
  }
  AssetLocator assets({folder.Path()});
  SdlGraphicsSource graphics(assets);
  EXPECT_EQ(graphics.LoadTexture("img_none.png"), nullptr);
  // Asked again on purpose: three failed loads under two names must leave two warnings.
  EXPECT_EQ(graphics.LoadTexture("img_none.png"), nullptr);
  EXPECT_EQ(graphics.LoadTexture("img_other.png"), nullptr);
  ASSERT_EQ(g_warnings.size(), 2u);
  EXPECT_NE(g_warnings[0].find("img_none.png"), std::string::npos);
  EXPECT_NE(g_warnings[1].find("img_other.png"), std::string::npos);
  // This file exists but holds no PNG data; it is null all the same and adds the third warning.
  EXPECT_EQ(graphics.LoadTexture("broken.png"), nullptr);
  EXPECT_EQ(g_warnings.size(), 3u);
}

TEST_F(GraphicsSourceTest, TextIsSizedInPointsButRasterisedAtThePixelScale) {
  AssetFolder empty;  // no font here: the system's DejaVu Sans is the fallback
  AssetLocator assets({empty.Path()});
  SdlGraphicsSource graphics(assets);
  TextStyle style;
  style.font = "Arial";
  style.size = 20.0f;

  const TextImage at1 = graphics.RenderText("Not enough MP", style);
  ASSERT_NE(at1.texture, nullptr);
  graphics.SetPixelScale(2.0f);
  const TextImage at2 = graphics.RenderText("Not enough MP", style);
  ASSERT_NE(at2.texture, nullptr);
  // In points the size must hardly change with the scale; the slack allows for glyph measures
  // rounded to whole pixels.
  EXPECT_NEAR(at2.size.width, at1.size.width, 3.0f);
  EXPECT_NEAR(at2.size.height, at1.size.height, 2.0f);
  EXPECT_NEAR(at2.texture->Width(), 2 * at1.texture->Width(), 6);
  EXPECT_GT(at1.size.width, at1.size.height);
  EXPECT_TRUE(g_warnings.empty());
}

TEST_F(GraphicsSourceTest, BoxedTextWrapsAndKeepsTheBoxSize) {
  AssetFolder empty;
  AssetLocator assets({empty.Path()});
  SdlGraphicsSource graphics(assets);
  graphics.SetPixelScale(1.5f);
  TextStyle style;
  style.font = "Tonburi";
  style.size = 14.0f;
  const TextImage line = graphics.RenderText("Due to Your equipment's slot is full", style);
  style.box = {120.0f, 200.0f};
  const TextImage boxed = graphics.RenderText("Due to Your equipment's slot is full", style);
  ASSERT_NE(boxed.texture, nullptr);
  // The unboxed line has to be wider than the box, or no wrapping would be tested.
  EXPECT_GT(line.size.width, 120.0f);
  EXPECT_FLOAT_EQ(boxed.size.width, 120.0f);
  EXPECT_FLOAT_EQ(boxed.size.height, 200.0f);
  // The box in pixels: 120 * 1.5 = 180 and 200 * 1.5 = 300.
  EXPECT_EQ(boxed.texture->Width(), 180);
  EXPECT_EQ(boxed.texture->Height(), 300);

  // A box with no height grows to the wrapped lines.
  style.box = {120.0f, 0.0f};
  const TextImage grown = graphics.RenderText("Due to Your equipment's slot is full", style);
  EXPECT_FLOAT_EQ(grown.size.width, 120.0f);
  EXPECT_GT(grown.size.height, 1.5f * line.size.height);
}

// The glyph pixels of a text picture not yet drawn, with its size in front.
std::vector<Uint8> GlyphBytes(const TextImage& image) {
  const auto* texture = dynamic_cast<const SdlTexture*>(image.texture.get());
  // An empty result means no pixels to compare, either because the cast failed or because the
  // texture holds none.
  if (!texture || !texture->Pixels()) return {};
  SDL_Surface* s = texture->Pixels();
  std::vector<Uint8> bytes = {static_cast<Uint8>(s->w), static_cast<Uint8>(s->h)};
  for (int y = 0; y < s->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    // Copies four bytes a pixel and stops there, as the pitch may include padding that is no part
    // of the picture.
    bytes.insert(bytes.end(), row, row + s->w * 4);
  }
  return bytes;
}

TEST_F(GraphicsSourceTest, TextOfOneSizeDrawsTheSameWhateverSizesCameBefore) {
  AssetFolder empty;
  AssetLocator assets({empty.Path()});
  TextStyle style;
  const std::string words = "Due to Your equipment's slot is full";
  // Each size as a source that has drawn nothing else gives it.
  auto alone = [&](float size, Size box) {
    // A new source each call, so no state of the one under test can reach the reference.
    SdlGraphicsSource fresh(assets);
    style.size = size;
    style.box = box;
    return GlyphBytes(fresh.RenderText(words, style));
  };
  // Sizes 20, 12 and the boxed 31 each return after others were drawn, so state left behind by
  // another size would show.
  const struct {
    float size;
    Size box;
  } sequence[] = {{20, {}}, {12, {}}, {31, {90, 0}}, {20, {}}, {12, {}}, {31, {90, 0}}, {8, {}}};
  SdlGraphicsSource graphics(assets);
  for (const auto& step : sequence) {
    SCOPED_TRACE(step.size);
    style.size = step.size;
    style.box = step.box;
    const std::vector<Uint8> drawn = GlyphBytes(graphics.RenderText(words, style));
    // Two failed renders would both be empty and compare equal, so that is ruled out first.
    ASSERT_FALSE(drawn.empty());
    EXPECT_TRUE(drawn == alone(step.size, step.box));
  }
  EXPECT_TRUE(g_warnings.empty());
}

TEST_F(GraphicsSourceTest, EmptyTextHasNoPictureButKeepsALineOfHeight) {
  AssetFolder empty;
  AssetLocator assets({empty.Path()});
  SdlGraphicsSource graphics(assets);
  TextStyle style;
  style.size = 16.0f;
  const TextImage image = graphics.RenderText("", style);
  EXPECT_EQ(image.texture, nullptr);
  EXPECT_FLOAT_EQ(image.size.width, 0.0f);
  EXPECT_GT(image.size.height, 10.0f);
}

}  // namespace
}  // namespace dd
