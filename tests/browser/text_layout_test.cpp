// A label's picture in the browser against the desktop's: the same size in points, the same
// pixels across and down, for boxes that wrap, cut off and align each way.
#include "platform/text/text_layout.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/desktop/asset_locator.h"
#include "platform/sdl/sdl_graphics_source.h"

namespace dd::web {
namespace {

// One label with its style and the scale in pixels per point. A box side of 0 means that no such
// side is given.
struct Case {
  const char* text;
  float size;
  Size box;
  TextAlignH alignH;
  TextAlignV alignV;
  float scale;
};

// Fractional scales matter here: 18 points at 3.65625 come to 65.8125 pixels, so both layouts have
// to round alike to end on the same whole pixels.
const Case kCases[] = {
    {"SCORE", 14, {0, 0}, TextAlignH::kLeft, TextAlignV::kTop, 1.0f},
    {"Touch to start", 18, {0, 0}, TextAlignH::kCenter, TextAlignV::kTop, 3.65625f},
    {"You found a chest. Open it?",
     12,
     {200, 60},
     TextAlignH::kCenter,
     TextAlignV::kCenter,
     2.4375f},
    {"A long notice that has to wrap over several lines and is cut off at the bottom of its box",
     14,
     {150, 30},
     TextAlignH::kLeft,
     TextAlignV::kTop,
     1.5f},
    {"Right", 16, {120, 40}, TextAlignH::kRight, TextAlignV::kBottom, 1.5f},
    {"Only a width", 12, {90, 0}, TextAlignH::kCenter, TextAlignV::kTop, 3.0f},
    {"Short", 12, {120, 30}, TextAlignH::kLeft, TextAlignV::kCenter, 2.0f},
    {"", 12, {90, 20}, TextAlignH::kCenter, TextAlignV::kTop, 1.5f},
};

TEST(TextLayout, LabelsTakeTheDesktopsSizeInPointsAndPixels) {
  AssetLocator assets({DD_ASSET_DIR});
  SdlGraphicsSource desktop(assets);
  FontRaster font;
  std::ifstream in(std::string(DD_ASSET_DIR) + "/DejaVuSans.ttf", std::ios::binary);
  ASSERT_TRUE(font.Load({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}));
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    TextStyle style;
    style.size = c.size;
    style.box = c.box;
    style.alignH = c.alignH;
    style.alignV = c.alignV;
    // One desktop source serves every row and keeps its scale between them, so the scale must be
    // set before each render. The browser side takes it as an argument instead.
    desktop.SetPixelScale(c.scale);
    const TextImage want = desktop.RenderText(c.text, style);
    const TextPicture got = LayOutText(font, c.text, style, c.scale);
    EXPECT_FLOAT_EQ(got.size.width, want.size.width);
    EXPECT_FLOAT_EQ(got.size.height, want.size.height);
    // A label without a texture still has a size, compared above. Its browser picture must then be
    // 0 wide, and the row ends here because the checks below go through the texture pointer.
    if (!want.texture) {
      EXPECT_EQ(got.pixels.width, 0);
      continue;
    }
    // Only the dimensions are held equal here, not the coverage of single pixels.
    EXPECT_EQ(got.pixels.width, want.texture->Width());
    EXPECT_EQ(got.pixels.height, want.texture->Height());
  }
}

}  // namespace
}  // namespace dd::web
