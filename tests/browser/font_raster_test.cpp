// The browser lays text out with its own rasteriser; these hold it against the desktop's
// SDL_ttf for the same font, sizes, wrap widths and alignments.
#include "platform/text/font_raster.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace dd::web {
namespace {

const std::string kFont = std::string(DD_ASSET_DIR) + "/DejaVuSans.ttf";

std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Desktop {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

int WrappedAlign(TextAlignH align) {
  if (align == TextAlignH::kCenter) return TTF_WRAPPED_ALIGN_CENTER;
  if (align == TextAlignH::kRight) return TTF_WRAPPED_ALIGN_RIGHT;
  return TTF_WRAPPED_ALIGN_LEFT;
}

class FontRasterTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0); }
  static void TearDownTestSuite() { TTF_Quit(); }

  void SetUp() override { ASSERT_TRUE(raster_.Load(ReadFile(kFont))); }
  void TearDown() override {
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  }

  TTF_Font* Font(int pixels) {
    TTF_Font*& font = fonts_[pixels];
    if (!font) font = TTF_OpenFont(kFont.c_str(), pixels);
    return font;
  }

  Desktop Render(const std::string& text, int pixels, int wrap, TextAlignH align) {
    TTF_Font* font = Font(pixels);
    TTF_SetFontWrappedAlign(font, WrappedAlign(align));
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), {255, 255, 255, 255},
                                                    static_cast<Uint32>(wrap));
    Desktop d;
    if (!s) return d;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    d.width = rgba->w;
    d.height = rgba->h;
    for (int y = 0; y < rgba->h; ++y) {
      const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
      for (int x = 0; x < rgba->w; ++x) d.alpha.push_back(row[x * 4 + 3]);
    }
    SDL_FreeSurface(rgba);
    return d;
  }

  FontRaster raster_;
  std::map<int, TTF_Font*> fonts_;
};

TEST_F(FontRasterTest, LineMetricsAreTheDesktopsAtEverySize) {
  for (int pixels : {9, 12, 14, 18, 21, 24, 27, 30, 36, 45, 54, 72}) {
    const FontRaster::Metrics m = raster_.MetricsAt(pixels);
    TTF_Font* font = Font(pixels);
    EXPECT_EQ(m.ascent, TTF_FontAscent(font)) << pixels;
    EXPECT_EQ(m.descent, TTF_FontDescent(font)) << pixels;
    EXPECT_EQ(m.height, TTF_FontHeight(font)) << pixels;
    EXPECT_EQ(m.lineSkip, TTF_FontLineSkip(font)) << pixels;
  }
}

struct Case {
  const char* text;
  int pixels;
  int wrap;
  TextAlignH align;
};

// Single lines, kerned pairs, numbers that count up, wrapped notices with long words, line
// breaks, every alignment, and sizes from small print to the title's.
const Case kCases[] = {
    {"Touch to start", 24, 0, TextAlignH::kCenter},
    {"AVATAR Wave Tokyo", 21, 0, TextAlignH::kLeft},
    {"1234567890", 18, 0, TextAlignH::kRight},
    {"Gold: 99,999", 30, 0, TextAlignH::kLeft},
    {"Your bag is full. Sell or throw away an item before you take another one.", 21, 300,
     TextAlignH::kCenter},
    {"Your bag is full. Sell or throw away an item before you take another one.", 21, 300,
     TextAlignH::kLeft},
    {"Attack up by 20% for three turns", 27, 240, TextAlignH::kRight},
    {"Supercalifragilisticexpialidocious", 24, 200, TextAlignH::kLeft},
    {"First line\nSecond, longer line\nThird", 18, 0, TextAlignH::kCenter},
    {"First line\nSecond line that wraps because it is long", 18, 180, TextAlignH::kLeft},
    {"Lv.10  HP 120/120", 45, 0, TextAlignH::kCenter},
    {"x", 12, 0, TextAlignH::kLeft},
};

TEST_F(FontRasterTest, WrappedTextHasTheDesktopsSizeAndNearlyItsPixels) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const Desktop want = Render(c.text, c.pixels, c.wrap, c.align);
    const AlphaImage got = raster_.RenderWrapped(c.text, c.pixels, c.wrap, c.align);
    ASSERT_EQ(got.width, want.width);
    ASSERT_EQ(got.height, want.height);
    // The desktop hints outlines and we do not: edges move by a fraction of a pixel, so the
    // pictures agree on average, not pixel for pixel.
    double diff = 0.0;
    double ink = 0.0;
    for (std::size_t i = 0; i < want.alpha.size(); ++i) {
      diff += std::abs(int(got.alpha[i]) - int(want.alpha[i]));
      ink += want.alpha[i];
    }
    EXPECT_LT(diff / ink, 0.35) << "coverage differs by " << diff / ink;
  }
}

// The site packs a copy of the font cut down to the characters the game writes; it must lay
// out every text exactly as the whole font does.
TEST_F(FontRasterTest, ThePackedFontLaysOutAsTheWholeOne) {
  const std::string packed = std::string(DD_TEST_SOURCE_DIR) + "/build-web/pack/DejaVuSans.ttf";
  FontRaster cut;
  ASSERT_TRUE(cut.Load(ReadFile(packed)))
      << packed << " is missing: build the site first (bash scripts/web.sh --build-only)";
  for (const Case& c : kCases) {
    const AlphaImage whole = raster_.RenderWrapped(c.text, c.pixels, c.wrap, c.align);
    const AlphaImage small = cut.RenderWrapped(c.text, c.pixels, c.wrap, c.align);
    EXPECT_EQ(small.width, whole.width) << c.text;
    EXPECT_EQ(small.height, whole.height) << c.text;
    EXPECT_EQ(small.alpha, whole.alpha) << c.text;
  }
}

TEST(FontRaster, RefusesWhatIsNotAFontAndDrawsNothingWithoutOne) {
  FontRaster raster;
  EXPECT_FALSE(raster.Load({}));
  EXPECT_FALSE(raster.Load(std::vector<unsigned char>(64, 'x')));
  // A real font cut short: its tables point past the end.
  std::vector<unsigned char> cut = ReadFile(kFont);
  cut.resize(cut.size() / 2);
  EXPECT_FALSE(raster.Load(cut));

  EXPECT_EQ(raster.RenderWrapped("text", 12, 0, TextAlignH::kLeft).width, 0);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("a\xC3\xA9z"), U"a\u00E9z");
  EXPECT_EQ(DecodeUtf8("\xE2\x82"), U"\uFFFD");
  EXPECT_EQ(DecodeUtf8("\xFF"
                       "b"),
            U"\uFFFDb");
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD");
}

}  // namespace
}  // namespace dd::web
