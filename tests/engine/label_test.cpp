/*
 * Checks the two text nodes by what they draw. A Label has its string rendered through the
 * graphics fixture, while an AtlasLabel cuts cells out of a picture registered there. The drawing
 * tests hang a label in the fixture's scene, draw, and read places, colours and texture
 * coordinates back from the quads.
 */
#include <gtest/gtest.h>

#include "platform/engine/atlas_label.h"
#include "platform/engine/label.h"
#include "platform/engine/scene.h"
#include "support/scene_test.h"

namespace dd {
namespace {

class LabelTest : public testing::SceneTest {
 protected:
};

TEST_F(LabelTest, RendersAgainOnlyWhenTextOrStyleChanges) {
  auto label = Label::Create("12", "Arial", 20);
  label->SetString("12");
  label->SetFontSize(20);
  // The one render is for Create; setters given the value already held add none.
  EXPECT_EQ(h_.graphics.RenderedTexts().size(), 1u);
  label->SetString("13");
  label->SetFontSize(18);
  label->SetHorizontalAlignment(TextAlignH::kRight);
  // Three real changes add one render each, 1 + 3 = 4; they are not gathered into one.
  EXPECT_EQ(h_.graphics.RenderedTexts().size(), 4u);
  EXPECT_FLOAT_EQ(label->ContentSize().width, 18);  // 2 characters × 0.5 × 18
  EXPECT_FLOAT_EQ(label->AnchorPoint().x, 0.5f);
}

TEST_F(LabelTest, TextSitsInItsWrapBoxByItsAlignment) {
  h_.graphics.textFillsBox = false;  // a 20 × 10 line in a 100 × 50 box
  struct Case {
    TextAlignH h;
    TextAlignV v;
    float x, y;
  };
  // The room left is 100 − 20 = 80 across and 50 − 10 = 40 up, and centring takes half of each. As
  // y grows upwards, top means y = 40.
  const Case cases[] = {{TextAlignH::kLeft, TextAlignV::kTop, 0, 40},
                        {TextAlignH::kCenter, TextAlignV::kCenter, 40, 20},
                        {TextAlignH::kRight, TextAlignV::kBottom, 80, 0}};
  for (const auto& c : cases) {
    auto label = Label::Create("abcd", "", 10, {100, 50}, c.h, c.v);
    // With the anchor in the corner and no position set, the quad's bounds read directly as
    // offsets inside the box.
    label->SetAnchorPoint({0, 0});
    label->SetColor({0, 255, 0});
    EXPECT_FLOAT_EQ(label->ContentSize().width, 100);
    EXPECT_FLOAT_EQ(label->ContentSize().height, 50);
    scene_->AddChild(label);
    const auto quads = h_.Draw();
    ASSERT_EQ(quads.size(), 1u);
    const Rect b = quads[0].Bounds();
    EXPECT_FLOAT_EQ(b.x, c.x);
    EXPECT_FLOAT_EQ(b.y, c.y);
    EXPECT_FLOAT_EQ(b.width, 20);
    EXPECT_EQ(quads[0].color.r, 0);
    EXPECT_EQ(quads[0].color.g, 255);
    label->RemoveFromParent();
  }
}

TEST_F(LabelTest, EmptyTextDrawsNothing) {
  scene_->AddChild(Label::Create("", "Arial", 16));
  EXPECT_TRUE(h_.Draw().empty());
}

TEST_F(LabelTest, AtlasLabelCutsOneCellPerCharacterFromTheFirstCharacterOn) {
  // 10 cells 16 × 20 in one row: "/" then "0" … "8".
  h_.graphics.Add("font_no_common.png", 160, 20);
  AtlasLabel* label =
      scene_->AddChild(AtlasLabel::Create("305", "font_no_common.png", 16, 20, '/'));
  label->SetPosition(100, 10);
  EXPECT_FLOAT_EQ(label->ContentSize().width, 48);
  EXPECT_FLOAT_EQ(label->AnchorPoint().x, 0);
  const auto quads = h_.Draw();
  ASSERT_EQ(quads.size(), 3u);
  // The cell is the character's code less that of '/': '3' is 51 − 47 = 4, '0' is 1 and '5' is 6,
  // each over ten cells.
  const float expectedU[] = {4.0f / 10, 1.0f / 10, 6.0f / 10};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(quads[i].quad.v[0].texCoord.x, expectedU[i]);
    EXPECT_FLOAT_EQ(quads[i].Bounds().x, 100 + 16 * i);
  }
  // A character outside the atlas keeps its place but shows nothing.
  label->SetString("9x0");
  EXPECT_FLOAT_EQ(label->ContentSize().width, 48);
  const auto after = h_.Draw();
  // '9' works out as cell 10, one past the last, and 'x' lies further out. Only '0' is drawn,
  // third in line at 100 + 2 × 16 = 132.
  ASSERT_EQ(after.size(), 1u);
  EXPECT_FLOAT_EQ(after[0].Bounds().x, 132);
}

}  // namespace
}  // namespace dd
