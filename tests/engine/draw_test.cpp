/*
 * Checks the quads that come out of drawing a scene: corners, texture coordinates, colour, blend
 * mode and order. Each test builds a small tree under the fixture's scene, calls Draw and reads
 * the list it returns, in which entries stand in drawing order. Hidden nodes and sprites without a
 * picture leave no entry, so several checks rest on the length or order of that list.
 */
#include <gtest/gtest.h>

#include "platform/engine/layer.h"
#include "platform/engine/scene.h"
#include "platform/engine/sprite.h"
#include "support/scene_test.h"

namespace dd {
namespace {

class DrawTest : public testing::SceneTest {
 protected:
};

TEST_F(DrawTest, SpriteQuadCoversItsRectWithTextureCoordinatesOfTheCell) {
  // The size turns the cell into fractions: across from 50 / 200 = 0.25 to 150 / 200 = 0.75, down
  // from 25 / 100 = 0.25 to 75 / 100 = 0.75.
  h_.graphics.Add("sheet.png", 200, 100);
  Sprite* s = scene_->AddChild(Sprite::Create("sheet.png", {50, 25, 100, 50}));
  // With the anchor in the bottom-left corner the position is that corner: the quad spans x 10 to
  // 110 and y 20 to 70, y growing upwards, while texture coordinates grow downwards.
  s->SetAnchorPoint({0, 0});
  s->SetPosition(10, 20);
  const auto& quads = h_.Draw();
  ASSERT_EQ(quads.size(), 1u);
  const Quad& q = quads[0].quad;
  // top-left, bottom-left, top-right, bottom-right
  EXPECT_FLOAT_EQ(q.v[0].position.x, 10);
  EXPECT_FLOAT_EQ(q.v[0].position.y, 70);
  EXPECT_FLOAT_EQ(q.v[3].position.x, 110);
  EXPECT_FLOAT_EQ(q.v[3].position.y, 20);
  EXPECT_FLOAT_EQ(q.v[0].texCoord.x, 0.25f);
  EXPECT_FLOAT_EQ(q.v[0].texCoord.y, 0.25f);
  EXPECT_FLOAT_EQ(q.v[3].texCoord.x, 0.75f);
  EXPECT_FLOAT_EQ(q.v[3].texCoord.y, 0.75f);
  EXPECT_EQ(quads[0].TextureName(), "sheet.png");
}

TEST_F(DrawTest, FlipSwapsTextureCoordinates) {
  Sprite* s = scene_->AddChild(Sprite::Create("a(10x10).png"));
  s->SetFlipX(true);
  s->SetFlipY(true);
  const Quad q = h_.Draw()[0].quad;
  EXPECT_FLOAT_EQ(q.v[0].texCoord.x, 1.0f);  // top-left shows the bottom-right texel
  EXPECT_FLOAT_EQ(q.v[0].texCoord.y, 1.0f);
  EXPECT_FLOAT_EQ(q.v[3].texCoord.x, 0.0f);
  EXPECT_FLOAT_EQ(q.v[3].texCoord.y, 0.0f);
}

TEST_F(DrawTest, ColourOpacityAndBlendStayWithTheNode) {
  Sprite* holder = scene_->AddChild(Sprite::Create("holder(20x20).png"));
  holder->SetOpacity(0);
  holder->SetColor({10, 20, 30});
  Sprite* picture = holder->AddChild(Sprite::Create("pic(10x10).png"));
  const BlendFunc additive{BlendFactor::kOne, BlendFactor::kOne};
  picture->SetBlendFunc(additive);
  const auto& quads = h_.Draw();
  // An opacity of 0 still gives a quad, unlike a hidden node, so the holder counts here.
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].color.a, 0);
  EXPECT_EQ(quads[0].color.r, 10);
  // The child is neither transparent nor tinted.
  EXPECT_EQ(quads[1].color.a, 255);
  EXPECT_EQ(quads[1].color.r, 255);
  EXPECT_TRUE(quads[1].blend == additive);
  EXPECT_TRUE(quads[0].blend == BlendFunc{});
}

TEST_F(DrawTest, HiddenNodeHidesItsSubtreeAndNegativeZDrawsBehindTheParent) {
  Sprite* a = scene_->AddChild(Sprite::Create("a.png"));
  a->AddChild(Sprite::Create("behind.png"), -1);
  a->AddChild(Sprite::Create("front.png"), 1);
  Sprite* hidden = scene_->AddChild(Sprite::Create("hidden.png"));
  hidden->AddChild(Sprite::Create("under_hidden.png"));
  // Only the parent is switched off; the child is left out because of it.
  hidden->SetVisible(false);
  std::vector<std::string> names;
  for (const auto& q : h_.Draw()) names.push_back(q.TextureName());
  EXPECT_EQ(names, (std::vector<std::string>{"behind.png", "a.png", "front.png"}));
}

TEST_F(DrawTest, MissingPictureGivesAnEmptySpriteThatDrawsNothing) {
  // Marked before the first sprite asks, because the outcome of that one load is kept for later
  // sprites.
  h_.graphics.MarkMissing("gone.png");
  auto whole = Sprite::Create("gone.png");
  auto cell = Sprite::Create("gone.png", {0, 0, 30, 40});
  // Without a picture there is nothing to measure, so the width is 0; a sprite given a rectangle
  // keeps that size.
  EXPECT_FLOAT_EQ(whole->ContentSize().width, 0);
  EXPECT_FLOAT_EQ(cell->ContentSize().width, 30);
  EXPECT_FLOAT_EQ(cell->ContentSize().height, 40);
  scene_->AddChild(whole);
  scene_->AddChild(cell);
  EXPECT_TRUE(h_.Draw().empty());
  // Asked once; later sprites of the same file come from the cache.
  int asked = 0;
  for (const auto& f : h_.graphics.Loads()) asked += f == "gone.png";
  EXPECT_EQ(asked, 1);
}

TEST_F(DrawTest, LayerColorFillsItsBoxWithItsColour) {
  scene_->AddChild(LayerColor::Create({0, 0, 0, 125}, 100, 50));
  const auto& quads = h_.Draw();
  ASSERT_EQ(quads.size(), 1u);
  // A plain colour fill has no picture, so null is the right value here.
  EXPECT_EQ(quads[0].texture, nullptr);
  EXPECT_EQ(quads[0].color.a, 125);
  const Rect b = quads[0].Bounds();
  EXPECT_FLOAT_EQ(b.width, 100);
  EXPECT_FLOAT_EQ(b.height, 50);
}

}  // namespace
}  // namespace dd
