#include <gtest/gtest.h>

#include "platform/desktop/asset_locator.h"
#include "platform/sdl/sdl_graphics_source.h"
#include "support/temp_folder.h"
#include "treasure_room/treasure_table.h"

namespace dd {
namespace {

// Laid out with the game's own font, every name and effect of the information panel fits its
// box whole at the pixel scales of a small window, the default one and a phone's: a box with no
// height grows to the wrapped lines, which must not exceed the box the panel uses.
TEST(TreasureTextFit, EveryNameAndEffectFitsItsPanelBox) {
  testing::TempFolder noAssets;
  AssetLocator assets({noAssets.Path()});
  SdlGraphicsSource graphics(assets);
  for (float scale : {0.75f, 1.0f, 1.5f, 3.375f}) {
    graphics.SetPixelScale(scale);
    for (int treasure = 1; treasure <= kTreasureCount; ++treasure) {
      SCOPED_TRACE(::testing::Message() << "treasure " << treasure << " at scale " << scale);
      const TreasureText& text = TreasureTextOf(treasure);
      struct Case {
        const char* text;
        float size;
        TextPlace place;
      };
      for (const Case& c : {Case{text.name, 18, TreasureNamePlace(treasure)},
                            Case{text.effect, 16, TreasureEffectPlace(treasure)}}) {
        TextStyle style;
        style.size = c.size;
        style.box = {c.place.box.width, 0};
        const TextImage laid = graphics.RenderText(c.text, style);
        ASSERT_NE(laid.texture, nullptr) << c.text;
        EXPECT_LE(laid.size.height, c.place.box.height) << c.text;
      }
    }
  }
}

}  // namespace
}  // namespace dd
