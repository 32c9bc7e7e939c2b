/*
 * Checks what the map screen shows: where its nodes hang and stand when a run opens, and how
 * labels and button follow the run's state afterwards. Hero data is set before StartRun so that
 * the layer builds the right portraits. Later changes to the run need a frame before the labels
 * show them.
 */
#include <gtest/gtest.h>

#include "dungeon/walk_fixture.h"

namespace dd {
namespace {

TEST_F(WalkTest, ScreenNodesStandWhereTheLayoutPutsThem) {
  // A waiting hero is named as well, so that both portraits are built and can be checked.
  g_Info.selectedChar = kMage;
  g_Info.waitingChar = kMonk;
  StartRun();
  struct Case {
    const char* name;
    Node* node;
    Node* parent;
    int tag;
    int z;
    Vec2 position;
    Vec2 anchor;
    bool visible;
  };
  Node* stage = layer->stage;
  Node* hud = layer->hud;
  // Positions are relative to the parent. The bag's y of -250 under a hud at 644, for instance,
  // puts it at 394 on the stage.
  const Case cases[] = {
      {"board", layer->board, stage, 0, 0, {240, 380}, {0, 0}, true},
      {"hud", hud, stage, kNoTag, 4, {0, 644}, {0, 0}, true},
      {"bottom panel", layer->bottomPanel, stage, 15, 4, {0, 0}, {0, 0}, true},
      {"action button", layer->actionButton, stage, 12, 4, {330, 97}, {0.5f, 0.5f}, true},
      {"battle view", layer->battleView, stage, kNoTag, 3, {0, 0}, {0, 0}, false},
      {"pub picture", layer->pubPicture, stage, 14, 3, {0, 0}, {0, 0}, false},
      {"hp bar", layer->hpBar, hud, 2, 0, {100, 37.5f}, {0, 0}, true},
      {"mp bar", layer->mpBar, hud, 4, 0, {100, 25}, {0, 0}, true},
      {"bag button", layer->bagButton, hud, 1, 0, {383.5f, 62}, {0.5f, 0.5f}, true},
      {"progress", layer->progressGroup, hud, 3, 0, {27, -40}, {0, 0}, true},
      {"progress bar", layer->progressBar, layer->progressGroup, kNoTag, 0, {0, 0}, {0, 0}, true},
      {"marker", layer->progressMarker, layer->progressGroup, kNoTag, 2, {0, -6}, {0, 0}, true},
      {"bag", layer->bag, hud, 5, 4, {240, -250}, {0.5f, 0.5f}, false},
      {"score", layer->scoreLabel, hud, kNoTag, 4, {146, 118}, {0, 0}, true},
      {"hp potions", layer->hpPotionLabel, layer->bag, kNoTag, 0, {90, 315}, {0, 0}, true},
      {"bombs", layer->bombLabel, layer->bag, kNoTag, 0, {295, 315}, {0, 0}, true},
      {"hero frame", layer->heroFrame, layer->battleView, kNoTag, 3, {200, 370}, {0, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Stops here on a missing node, since every check below reads through the pointer.
    ASSERT_NE(c.node, nullptr);
    EXPECT_EQ(c.node->Parent(), c.parent);
    EXPECT_EQ(c.node->Tag(), c.tag);
    EXPECT_EQ(c.node->ZOrder(), c.z);
    EXPECT_FLOAT_EQ(c.node->Position().x, c.position.x);
    EXPECT_FLOAT_EQ(c.node->Position().y, c.position.y);
    EXPECT_FLOAT_EQ(c.node->AnchorPoint().x, c.anchor.x);
    EXPECT_FLOAT_EQ(c.node->AnchorPoint().y, c.anchor.y);
    EXPECT_EQ(c.node->Visible(), c.visible);
  }
  // A 480 × 800 design is fitted to a 320 × 480 screen, so the two scales differ: 2/3 across and
  // 480 / 800 = 0.6 up.
  EXPECT_FLOAT_EQ(stage->ScaleX(), 320.0f / 480.0f);
  EXPECT_FLOAT_EQ(stage->ScaleY(), 0.6f);
  // Nothing has been walked yet, so the bar has no width at all.
  EXPECT_FLOAT_EQ(layer->progressBar->ScaleX(), 0);
  EXPECT_FLOAT_EQ(layer->hpBar->ScaleY(), 0.5f);
  // The map copy that zooms at each step is the board's front one.
  ASSERT_NE(layer->FrontMap(), nullptr);
  EXPECT_EQ(layer->FrontMap()->ZOrder(), 2);
  // The waiting monk's portrait is tagged; the mage's is the fourth cell of the first sheet.
  auto* waiting = hud->GetChildByTag<Sprite>(6);
  ASSERT_NE(waiting, nullptr);
  EXPECT_FLOAT_EQ(waiting->Scale(), 0.25f);
  EXPECT_FLOAT_EQ(waiting->TextureRect().x, 153);
  EXPECT_FLOAT_EQ(waiting->TextureRect().y, 0);
  // The hero waits hidden in its frame, pictured by its character's cell.
  EXPECT_FALSE(layer->hero->Visible());
  // The sheet has two cells of 256 to a row. The mage is character 3, which gives column 1 and row
  // 1, and so (256, 256).
  EXPECT_FLOAT_EQ(layer->hero->TextureRect().x, 256);
  EXPECT_FLOAT_EQ(layer->hero->TextureRect().y, 256);
  EXPECT_FLOAT_EQ(layer->heroFrame->ContentSize().width, 256);
}

TEST_F(WalkTest, NoWaitingHeroNoSecondPortrait) {
  StartRun();
  // Without a waiting hero the node is left out altogether, not merely hidden.
  EXPECT_EQ(layer->hud->GetChildByTag(6), nullptr);
}

TEST_F(WalkTest, LabelsFollowTheRun) {
  g_Info.money = 1234;
  g_Info.hpPotions = 3;
  g_Info.bombs = 7;
  StartRun();
  // Changed after the start, so the label can only show it by reading the run again in the next
  // frame.
  layer->run.totalScore = 900;
  harness.Frames(1);
  EXPECT_EQ(layer->scoreLabel->String(), "900");
  EXPECT_EQ(layer->goldLabel->String(), "1234");
  // The label keeps its right edge by moving 16 to the left for each digit: four digits give 458 -
  // 64 = 394.
  EXPECT_FLOAT_EQ(layer->goldLabel->Position().x, 458 - 4 * 16);
  EXPECT_EQ(layer->hpPotionLabel->String(), "3");
  // An empty stock reads as 0, not as a blank.
  EXPECT_EQ(layer->mpPotionLabel->String(), "0");
  EXPECT_EQ(layer->bombLabel->String(), "7");
}

TEST_F(WalkTest, ActionButtonShowsWhetherTheDieIsOut) {
  StartRun();
  // The button's picture has two states one above the other, with the idle one at y 0 and the one
  // for a die in flight 86 lower.
  EXPECT_FLOAT_EQ(layer->actionButton->TextureRect().y, 0);
  Tap(kAction);
  EXPECT_FLOAT_EQ(layer->actionButton->TextureRect().y, 86);
}

}  // namespace
}  // namespace dd
