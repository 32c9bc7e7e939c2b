/*
 * Runs the hub screen on the headless engine and checks the way from saved progress to what is
 * shown, and from a touch to the next scene. The store is filled before the hub opens, since the
 * hub builds its rows, stars and gold label from it. Starting a dungeon puts the level and area in
 * g_Info and goes to the map, with a notice in between when the bag is full. The other tests cover
 * the hub buttons, the sounds and the scrolling of the list.
 */
#include "hub/rank_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hub/screen_fixture.h"
#include "platform/desktop/asset_locator.h"
#include "platform/engine/label.h"
#include "platform/sdl/sdl_graphics_source.h"
#include "state/data_keys.h"
#include "state/equipment_keys.h"

namespace dd {
namespace {

class RankSceneTest : public test::ScreenTest {
 protected:
  RankScene* OpenHub() {
    Run(RankScene::scene());
    engine.Frames(1);
    return Screen<RankScene>();
  }

  // Pairs are (level, area), both from 1. Call it before OpenHub, or the rows will not show the
  // change.
  void Clear(std::vector<std::pair<int, int>> areas) {
    for (auto [level, area] : areas) store->SetBool(keys::DungeonCleared(level, area), true);
  }

  // Sets the flags only and writes no item records; the flags alone make the hub treat the bag as
  // full.
  void FillBag() {
    for (int p = kFirstBagPosition; p <= kLastBagPosition; ++p) store->SetBool(BagFlagKey(p), true);
  }

  // A press and release on a window point, then the frames a 0.1 s scale-back takes.
  void Press(Vec2 p) {
    Tap(p);
    engine.Wait(0.15);
  }

  // A star's picture holds both looks side by side, and the lit one starts at x = 0.
  static bool LitStar(RankScene* hub, int row, int star) {
    return hub->Star(row, star)->TextureRect().x == 0.0f;
  }
};

TEST_F(RankSceneTest, FirstVisitSetsUpTheStoreAndOpensOnlyTheFirstLevel) {
  // Left over from an earlier screen; opening the hub has to clear it, or its input would stay
  // blocked.
  g_Info.noticeOpen = true;
  RankScene* hub = OpenHub();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(SceneName(), "RankScene");
  // The store was empty, so the hub itself wrote level 1 for character 0.
  EXPECT_EQ(store->GetInt(keys::CharacterLv(0)), 1);
  EXPECT_FALSE(g_Info.noticeOpen);
  EXPECT_EQ(rng.LastSeed(), Now());
  EXPECT_EQ(hub->GoldLabel()->String(), "0");

  ASSERT_NE(hub->DungeonButton(0), nullptr);
  for (int row = 1; row < RankScene::kRows; ++row) {
    // A locked row has no start button at all, so check for null before using DungeonButton.
    EXPECT_EQ(hub->DungeonButton(row), nullptr) << row;
    EXPECT_EQ(hub->RowPicture(row)->TextureRect().y, 820.0f) << "locked picture " << row;
  }
  for (int star = 1; star <= 3; ++star) EXPECT_FALSE(LitStar(hub, 0, star));
  EXPECT_FLOAT_EQ(hub->ListPanel()->Position().y, 668.0f);

  Tap(hub->DungeonButton(0));
  EXPECT_EQ(g_Info.dungeonLv, 1);
  EXPECT_EQ(g_Info.dungeonArea, 1);
  EXPECT_EQ(SceneName(), "MapLayer");
  EXPECT_NEAR(game.FadeLeftSeconds(), 0.1, 0.04) << "the tap's frames are part of the fade";
  EXPECT_EQ(calls.Count("effect se_push_btn.wav"), 1);
}

TEST_F(RankSceneTest, ClearedAreasOpenRowsLightStarsAndPickTheArea) {
  store->SetInt(keys::CharacterLv(0), 3);  // an initialised game
  store->SetInt(keys::Money(), 4321);
  Clear({{1, 1}, {1, 2}, {1, 3}, {2, 1}, {3, 1}});
  RankScene* hub = OpenHub();
  EXPECT_EQ(hub->GoldLabel()->String(), "4321");
  for (int row = 0; row < RankScene::kRows; ++row) {
    // Level 3 area 1 is cleared, so level 4 is open as well: rows 0 to 3.
    EXPECT_EQ(hub->DungeonButton(row) != nullptr, row <= 3) << row;
  }
  EXPECT_TRUE(LitStar(hub, 0, 3));
  EXPECT_TRUE(LitStar(hub, 2, 1));
  EXPECT_FALSE(LitStar(hub, 2, 2));
  // Row 2 shows its own cell at 2 x 82 = 164, while locked rows share the one at 10 x 82 = 820.
  EXPECT_EQ(hub->RowPicture(2)->TextureRect().y, 164.0f);

  // The area follows the flags: level 1 is fully cleared and stays at 3, level 3 has area 1 and
  // goes on with 2, level 4 has none and begins at 1.
  const struct { int row, level, area; } cases[] = {{0, 1, 3}, {2, 3, 2}, {3, 4, 1}};
  for (const auto& c : cases) {
    hub = OpenHub();
    Tap(hub->DungeonButton(c.row));
    EXPECT_EQ(g_Info.dungeonLv, c.level);
    EXPECT_EQ(g_Info.dungeonArea, c.area);
    EXPECT_EQ(SceneName(), "MapLayer");
  }
}

TEST_F(RankSceneTest, BagFullNoticeBlocksTheHubUntilAnswered) {
  FillBag();
  RankScene* hub = OpenHub();
  Tap(hub->DungeonButton(0));
  ASSERT_NE(hub->BagNotice(), nullptr);
  EXPECT_TRUE(g_Info.noticeOpen);
  EXPECT_EQ(SceneName(), "RankScene");

  // While it is up, the hub's buttons and the start buttons do nothing.
  Press({200, 90});
  // With no notice up, these two points lead to the shop and the inventory, as
  // HubButtonsLeadToTheirScreens shows.
  Press({0, 0});
  Tap(hub->DungeonButton(0));
  EXPECT_EQ(SceneName(), "RankScene");
  // The press must not be remembered either, or the shop could open once the notice has gone.
  EXPECT_FALSE(hub->Touches().Pressed(HubButton::kShop));

  // The notice's last child is its menu: item 0 goes on to the dungeon, item 1 cancels.
  auto* menu = hub->BagNotice()->Children().back().get();
  ASSERT_EQ(menu->Children().size(), 2u);
  Tap(menu->Children()[1].get());  // cancel
  engine.Frames(1);
  EXPECT_EQ(hub->BagNotice(), nullptr);
  EXPECT_FALSE(g_Info.noticeOpen);

  Tap(hub->DungeonButton(0));
  menu = hub->BagNotice()->Children().back().get();
  Tap(menu->Children()[0].get());  // go all the same
  EXPECT_EQ(SceneName(), "MapLayer");
  // Going on leaves the flag set, unlike cancelling; the next hub to open clears it.
  EXPECT_TRUE(g_Info.noticeOpen);
  EXPECT_EQ(g_Info.dungeonLv, 1);
}

// Laid out with the game's own font at the pixel scales of a small, the default and a phone's
// window, the notice's whole text fits its box: no line of it is cut off.
TEST_F(RankSceneTest, BagFullNoticeTextFitsItsBox) {
  FillBag();
  RankScene* hub = OpenHub();
  Tap(hub->DungeonButton(0));
  ASSERT_NE(hub->BagNotice(), nullptr);
  Label* text = nullptr;
  for (const auto& child : hub->BagNotice()->Children()) {
    if (auto* label = dynamic_cast<Label*>(child.get())) text = label;
  }
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->String(), "Due to Your equipment's slot is full, you can't get rewards");

  testing::TempFolder noAssets;
  AssetLocator assets({noAssets.Path()});
  SdlGraphicsSource graphics(assets);
  // A copy, so changing its height does not touch the label on screen.
  TextStyle style = text->Style();
  // Kept as the limit before the height is set to 0 for the free layout.
  const float boxHeight = style.box.height;
  style.box.height = 0;  // grows to the wrapped lines
  for (float scale : {0.75f, 1.0f, 1.5f, 3.375f}) {
    graphics.SetPixelScale(scale);
    const TextImage laid = graphics.RenderText(text->String(), style);
    ASSERT_NE(laid.texture, nullptr);
    EXPECT_LE(laid.size.height, boxHeight) << "at scale " << scale;
  }
}

TEST_F(RankSceneTest, HubButtonsLeadToTheirScreens) {
  const struct {
    Vec2 point;
    const char* scene;
  } cases[] = {
      {{200, 0}, "CollectingRoomScene"},
      {{0, 0}, "SceneInven"},
      {{200, 90}, "Shop"},
      {{250, 470}, "OpeningScene"},
  };
  for (const auto& c : cases) {
    OpenHub();
    // Set for every case so that the shop case can prove it gets cleared.
    g_Info.returnToTreasureRoom = true;
    calls.Take();
    engine.director.Touch(TouchPhase::kBegan, c.point);
    engine.Frames(1);
    EXPECT_EQ(SceneName(), "RankScene") << "a press alone stays";
    // The release lies far from the button, yet the scene still changes: the press picks the
    // button and the release only sets it off.
    engine.director.Touch(TouchPhase::kEnded, {5, 300});
    EXPECT_NEAR(game.NextFadeSeconds(0.2), 0.1, 0.02) << c.scene;
    EXPECT_EQ(SceneName(), c.scene);
    if (std::string(c.scene) == "Shop") {
      EXPECT_FALSE(g_Info.returnToTreasureRoom);
    }
    if (std::string(c.scene) == "OpeningScene") {
      EXPECT_EQ(calls.Count("music bg_title_opening.mp3"), 1);
    }
  }
}

TEST_F(RankSceneTest, ThePrologueButtonIsSilentWithTheSoundOff) {
  // Makes this an initialised game, so the hub does not run its first-visit setup.
  store->SetInt(keys::CharacterLv(0), 1);
  store->SetBool(keys::SoundState(), false);
  OpenHub();
  Press({250, 470});
  engine.Wait(0.2);
  EXPECT_EQ(SceneName(), "OpeningScene");
  EXPECT_EQ(calls.Count("music bg_title_opening.mp3"), 0);
  EXPECT_EQ(calls.Count("effect se_push_btn.wav"), 0);
}

TEST_F(RankSceneTest, ArrowsAndDragMoveTheListAndCullTheStartButtons) {
  store->SetInt(keys::CharacterLv(0), 1);
  // Level n area 1 opens row n, so levels 1 to 9 open the last nine rows and row 0 is open anyway.
  // The lambda below needs this, since it uses each button without a null check.
  for (int level = 1; level <= 9; ++level) Clear({{level, 1}});
  RankScene* hub = OpenHub();
  auto shown = [hub] {
    std::vector<int> rows;
    for (int row = 0; row < RankScene::kRows; ++row) {
      if (hub->DungeonButton(row)->Visible()) rows.push_back(row);
    }
    return rows;
  };
  EXPECT_EQ(shown(), (std::vector<int>{0, 1, 2, 3, 4}));

  engine.director.Touch(TouchPhase::kBegan, {140, 80});
  engine.Frames(48);
  // 48 frames move the list from 668 to 1148, which is 10 a frame.
  EXPECT_FLOAT_EQ(hub->ListPanel()->Position().y, 1148.0f);
  engine.Frames(1);
  // The 49th frame lands on the arrow's end stop at 1162 and not on 1158.
  EXPECT_FLOAT_EQ(hub->ListPanel()->Position().y, 1162.0f);
  engine.director.Touch(TouchPhase::kEnded, {140, 80});
  engine.Frames(1);
  EXPECT_EQ(shown(), (std::vector<int>{5, 6, 7, 8, 9}));

  engine.director.Touch(TouchPhase::kBegan, {140, 130});
  // More frames than the way back needs, so the list rests at the other stop, 665.
  engine.Frames(60);
  engine.director.Touch(TouchPhase::kEnded, {140, 130});
  engine.Frames(1);
  EXPECT_FLOAT_EQ(hub->ListPanel()->Position().y, 665.0f);

  engine.director.Touch(TouchPhase::kBegan, {100, 300});
  engine.Frames(1);
  engine.director.Touch(TouchPhase::kMoved, {100, 400});
  engine.Frames(1);
  // The drag moves the list one for one: 665 + 100 = 765.
  EXPECT_FLOAT_EQ(hub->ListPanel()->Position().y, 765.0f);
  EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4, 5}));
  engine.director.Touch(TouchPhase::kMoved, {100, -500});
  engine.Frames(1);
  // A drag has its own stops, 668 and 1165, each 3 above those of the arrows. Both moves go far
  // past them and are cut off there.
  EXPECT_FLOAT_EQ(hub->ListPanel()->Position().y, 668.0f);
  engine.director.Touch(TouchPhase::kMoved, {100, 2000});
  engine.Frames(1);
  EXPECT_FLOAT_EQ(hub->ListPanel()->Position().y, 1165.0f);
  engine.director.Touch(TouchPhase::kEnded, {100, 2000});
  engine.Frames(1);
  // Letting go after a drag must not count as a tap on a button.
  EXPECT_EQ(SceneName(), "RankScene");
}

}  // namespace
}  // namespace dd
