/*
 * Opens the treasure room with chosen finds and checks its slots, count labels, gauge, information
 * panel and exit buttons. Finds live in two places, the global record and the key-value store, and
 * the tests set them apart where it matters which one a display reads. Treasures are numbered from
 * 1 throughout. The exit tests build their own harness for each case instead of using the fixture.
 */
#include "treasure_room/collecting_room_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game/scene_registry.h"
#include "platform/key_value_store.h"
#include "state/data_keys.h"
#include "support/game_fixture.h"

namespace dd {
namespace {

using testing::GameHarness;
using testing::TextureName;

// The room on the headless director, with a game that has been set up once.
class RoomTest : public ::testing::Test {
 protected:
  RoomTest() { game.store->SetInt(keys::CharacterLv(0), 1); }

  // Found in the record and the store alike, as the hub's loader leaves them.
  void Find(int treasure, int count) {
    // The record's arrays start at 0 while treasures and store keys start at 1, so treasure 9 sits
    // at index 8.
    g_Info.treasureFound[treasure - 1] = true;
    g_Info.treasureCount[treasure - 1] = count;
    game.store->SetBool(keys::TreasureOk(treasure), true);
    game.store->SetInt(keys::TreasureCnt(treasure), count);
  }

  // Finds are put in place before this call, so that the room is built with them.
  CollectingRoomScene* Open() {
    game.Run(BuildScene("CollectingRoomScene"));
    return Room();
  }
  CollectingRoomScene* Room() const { return game.Screen<CollectingRoomScene>(); }
  // Goes through the window centre of the node, so the touch takes the same path as a player's and
  // the node must be on screen.
  void Tap(const Node* node) { game.engine->Tap(GameHarness::WindowCentre(node)); }

  // Looks at direct children only and keeps their order; the panel test relies on this to tell the
  // name from the effect.
  static std::vector<Label*> Labels(const Node* node) {
    std::vector<Label*> labels;
    for (const auto& child : node->Children()) {
      if (auto* label = dynamic_cast<Label*>(child.get())) labels.push_back(label);
    }
    return labels;
  }

  GameHarness game;
};

TEST_F(RoomTest, NothingFoundLeavesTwelveLockedSlotsAndAnEmptyGauge) {
  g_Info.money = 1234;
  CollectingRoomScene* room = Open();
  ASSERT_NE(room, nullptr);
  EXPECT_EQ(game.SceneName(), "CollectingRoomScene");
  for (int t = 1; t <= kTreasureCount; ++t) {
    SCOPED_TRACE(t);
    Sprite* slot = room->Slot(t);
    ASSERT_NE(slot, nullptr);
    // Slot tags follow the treasure number: treasure 1 has tag 10 and treasure 12 has tag 21. They
    // stay clear of the button tags 0, 2 and 4.
    EXPECT_EQ(room->Board()->GetChildByTag(9 + t), slot);
    EXPECT_EQ(TextureName(slot->GetTexture().get()), "img_treasure_unlock_icon(98x94).png");
    EXPECT_FLOAT_EQ(slot->Scale(), 1.0f);
    EXPECT_EQ(room->CountLabel(t), nullptr);
    EXPECT_TRUE(slot->Children().empty());
  }
  // Waits until the gauge's animation would be over, so that zero is its final value and not just
  // its starting one.
  game.engine->Wait(2.5);
  EXPECT_FLOAT_EQ(room->GaugeBar()->ScaleX(), 0.0f);
  for (int t = 1; t <= kTreasureCount; ++t) Tap(room->Slot(t));
  EXPECT_TRUE(room->InfoPanel()->Children().empty());
  EXPECT_EQ(game.SceneName(), "CollectingRoomScene");

  EXPECT_EQ(room->GoldLabel()->String(), "1234");
  // The amount ends at x = 460 with 16 for each digit: four digits start at 460 - 64 = 396.
  EXPECT_FLOAT_EQ(room->GoldLabel()->Position().x, 460.0f - 4 * 16);
  EXPECT_FLOAT_EQ(room->GoldLabel()->Position().y, 736.0f);
}

// cellX and cellY are the upper-left corner of the treasure's 128-pixel cell in its sheet; label
// is the count over the most that the treasure can reach.
struct FoundCase {
  int treasure;
  int count;
  const char* sheet;
  float cellX, cellY;
  const char* label;
};

TEST_F(RoomTest, TheHubsBigButtonOpensTheRoomWithEachFoundTreasureAndItsCount) {
  const FoundCase found[] = {
      {1, 37, "img_treasure03.png", 128, 128, "37/100"},
      {3, 50, "img_treasure01.png", 128, 128, "50/50"},
      {5, 4, "img_treasure02.png", 0, 128, "4/10"},
      {9, 10, "img_treasure01.png", 128, 0, "10/10"},
      {10, 1, "img_treasure03.png", 0, 0, "1/1"},
  };
  for (const FoundCase& c : found) {
    // Written to the store only. The record is left alone, so the test also covers the way through
    // the hub that a player takes.
    game.store->SetBool(keys::TreasureOk(c.treasure), true);
    game.store->SetInt(keys::TreasureCnt(c.treasure), c.count);
  }
  game.Run(BuildScene("RankScene"));
  game.engine->Tap({217, 27});  // the big button
  game.engine->Wait(0.5);
  ASSERT_EQ(game.SceneName(), "CollectingRoomScene");
  CollectingRoomScene* room = Room();
  ASSERT_NE(room, nullptr);

  // One entry more than there are treasures, so it can be indexed by the number itself.
  bool shown[kTreasureCount + 1] = {};
  for (const FoundCase& c : found) {
    SCOPED_TRACE(c.treasure);
    shown[c.treasure] = true;
    Sprite* slot = room->Slot(c.treasure);
    EXPECT_EQ(TextureName(slot->GetTexture().get()), c.sheet);
    EXPECT_FLOAT_EQ(slot->TextureRect().x, c.cellX);
    EXPECT_FLOAT_EQ(slot->TextureRect().y, c.cellY);
    EXPECT_FLOAT_EQ(slot->TextureRect().width, 128.0f);
    // A 128-pixel cell at 0.75 is drawn 96 wide.
    EXPECT_FLOAT_EQ(slot->Scale(), 0.75f);
    AtlasLabel* label = room->CountLabel(c.treasure);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->String(), c.label);
    EXPECT_EQ(label->Parent(), slot);
    EXPECT_FLOAT_EQ(label->Position().x, 10.0f);
    EXPECT_FLOAT_EQ(label->Position().y, 10.0f);
  }
  // The slots not in the table must still be locked, which catches a find that spills over to a
  // neighbour.
  for (int t = 1; t <= kTreasureCount; ++t) {
    if (shown[t]) continue;
    EXPECT_EQ(room->CountLabel(t), nullptr) << t;
    EXPECT_EQ(TextureName(room->Slot(t)->GetTexture().get()), "img_treasure_unlock_icon(98x94).png")
        << t;
  }
}

TEST_F(RoomTest, CountsComeFromTheStoreAndTheGaugeFromTheRecord) {
  // A run that just ended has raised the stored count; the record catches up at the hub.
  Find(9, 2);
  // Raises the store alone, so the two sources now disagree: 3 in the store, 2 in the record.
  game.store->SetInt(keys::TreasureCnt(9), 3);
  Find(1, 100);
  Find(2, 100);
  Find(3, 50);
  CollectingRoomScene* room = Open();
  EXPECT_EQ(room->CountLabel(9)->String(), "3/10");

  Sprite* bar = room->GaugeBar();
  EXPECT_FLOAT_EQ(bar->ScaleX(), 0.0f);
  game.engine->Wait(0.9);
  // The bar holds still at first; by 2.1 s it must have reached its final width.
  EXPECT_FLOAT_EQ(bar->ScaleX(), 0.0f);
  game.engine->Wait(1.2);
  // The record gives 100 + 100 + 50 = 250 of the first group and 2 of treasure 9, so 0.2083 +
  // 0.0167 = 0.225. The stored 3 would give 0.2333, far outside the tolerance.
  EXPECT_NEAR(bar->ScaleX(), 250.0f / 1200.0f + 2.0f / 120.0f, 1e-4f);
  EXPECT_FLOAT_EQ(bar->ScaleY(), 1.0f);
}

// Turned into text so that one comparison covers all the channels and a failure prints their
// numbers.
std::string Rgb(Color3B c) {
  return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}
std::string Box(Size s) {
  return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// nameAt and effectAt are the centres of the text boxes, in the panel's own coordinates.
struct DetailCase {
  int treasure;
  const char* name;
  Color3B color;
  Vec2 nameAt;
  Size nameBox;
  const char* effect;
  Vec2 effectAt;
  Size effectBox;
};

TEST_F(RoomTest, TouchingAFoundTreasureShowsItsPictureNameAndEffect) {
  const DetailCase details[] = {
      {1,
       "EBON RING",
       {0, 255, 0},
       {306.7f, 153.3f},
       {190, 50},
       "Effect : MAXHP + 10 as the number of treasure",
       {306.7f, 115},
       {190, 50}},
      {4,
       "STAR OF KELLOS",
       {0, 0, 255},
       {353.8f, 153.3f},
       {290, 50},
       "Effect : Each treasure gives Finding A treasureBox rate +1%",
       {306.7f, 104.5f},
       {190, 70}},
      {7,
       "STAFF OF LIGHT",
       {255, 127, 0},
       {353.8f, 153.3f},
       {290, 50},
       "Effect : Each treasure gives ATK + 2",
       {306.7f, 104.5f},
       {190, 70}},
      {8,
       "JINN LAMP",
       {255, 127, 0},
       {353.8f, 153.3f},
       {290, 50},
       "Effect : Each treasure gives LUK + 2",
       {306.7f, 115},
       {190, 50}},
      {10,
       "CHALICE OF BLOOD",
       {255, 0, 0},
       {353.8f, 153.3f},
       {290, 50},
       "Effect : HEALING + 50",
       {306.7f, 115},
       {190, 50}},
      {12,
       "ENGEL SUN STAFF ",
       {255, 0, 0},
       {353.8f, 153.3f},
       {290, 50},
       "ItemAblity : Revive Character",
       {306.7f, 115},
       {190, 50}},
  };
  // All finds are made before the room opens, so the touches below go from one treasure to the
  // next in the same room.
  for (const DetailCase& c : details) Find(c.treasure, 1);
  g_Info.soundOn = true;
  CollectingRoomScene* room = Open();
  Sprite* panel = room->InfoPanel();
  EXPECT_EQ(panel->Opacity(), 0);

  for (const DetailCase& c : details) {
    SCOPED_TRACE(c.treasure);
    Tap(room->Slot(c.treasure));
    // Each touch empties the panel first: one picture and two texts, never more.
    ASSERT_EQ(panel->Children().size(), 3u);
    // The picture is found by its tag, the texts by their type, so only the two texts depend on
    // child order.
    auto* picture = panel->GetChildByTag<Sprite>(CollectingRoomScene::kPanelPictureTag);
    ASSERT_NE(picture, nullptr);
    // Sheet and cell must both match the slot's, since several treasures share one sheet.
    EXPECT_EQ(TextureName(picture->GetTexture().get()),
              TextureName(room->Slot(c.treasure)->GetTexture().get()));
    EXPECT_EQ(picture->TextureRect().x, room->Slot(c.treasure)->TextureRect().x);
    EXPECT_EQ(picture->TextureRect().y, room->Slot(c.treasure)->TextureRect().y);
    EXPECT_FLOAT_EQ(picture->Position().x, 92.0f);
    EXPECT_FLOAT_EQ(picture->Position().y, 115.0f);

    std::vector<Label*> texts = Labels(panel);
    ASSERT_EQ(texts.size(), 2u);
    // The name is added before the effect.
    Label* name = texts[0];
    Label* effect = texts[1];
    EXPECT_EQ(name->String(), c.name);
    EXPECT_EQ(name->Style().size, 18.0f);
    EXPECT_EQ(Rgb(name->Color()), Rgb(c.color));
    EXPECT_FLOAT_EQ(name->Position().x, c.nameAt.x);
    EXPECT_FLOAT_EQ(name->Position().y, c.nameAt.y);
    EXPECT_EQ(Box(name->Style().box), Box(c.nameBox));
    EXPECT_EQ(effect->String(), c.effect);
    EXPECT_EQ(effect->Style().size, 16.0f);
    EXPECT_EQ(Rgb(effect->Color()), "255,255,255");
    // The effect box may hang lower than laid out, so that our font's lines all fit; its left
    // and top edges and its width stay.
    const Size effectBox = effect->Style().box;
    EXPECT_FLOAT_EQ(effect->Position().x, c.effectAt.x);
    // The position is the box's centre, so adding half the height gives the top edge. For EBON
    // RING that is 115 + 25 = 140; a box grown to 60 would be centred at 110 and still give 140.
    EXPECT_FLOAT_EQ(effect->Position().y + effectBox.height / 2,
                    c.effectAt.y + c.effectBox.height / 2);
    EXPECT_FLOAT_EQ(effectBox.width, c.effectBox.width);
    EXPECT_GE(effectBox.height, c.effectBox.height);
  }

  // An unfound slot leaves the last treasure on show.
  Tap(room->Slot(2));
  std::vector<Label*> texts = Labels(panel);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->String(), "ENGEL SUN STAFF ");
  EXPECT_EQ(game.calls.Count("effect se_push_btn.wav"), 0);  // slots are silent
}

// press is a point in the window, tag the button expected to shrink there, and backHereFromShop
// the value the return flag must have after the press.
struct ExitCase {
  const char* what;
  Vec2 press;
  int tag;
  const char* screen;
  bool backHereFromShop;
};

TEST(RoomExits, EachButtonShrinksOnThePressAndLeavesAfterTheRelease) {
  const ExitCase exits[] = {
      {"back", {20, 460}, 4, "RankScene", false},
      {"start", {220, 20}, 0, "RankScene", false},
      {"bag", {40, 20}, 2, "SceneInven", true},
  };
  for (const ExitCase& c : exits) {
    SCOPED_TRACE(c.what);
    // A new game for each exit, because the case before has left the room and filled the call log.
    GameHarness game;
    game.store->SetInt(keys::CharacterLv(0), 1);
    g_Info.soundOn = true;
    game.Run(CollectingRoomScene::scene());
    testing::EngineHarness& engine = *game.engine;

    engine.director.Touch(TouchPhase::kBegan, c.press);
    // Only the press has happened so far. The click, the return flag and the shrinking belong to
    // it, while the change of scene must wait for the release.
    engine.Wait(0.2);
    EXPECT_EQ(game.calls.Count("effect se_push_btn.wav"), 1);
    EXPECT_EQ(g_Info.returnToTreasureRoom, c.backHereFromShop);
    EXPECT_EQ(game.SceneName(), "CollectingRoomScene");
    auto* room = dynamic_cast<CollectingRoomScene*>(
        engine.director.RunningScene()->Children().front().get());
    ASSERT_NE(room, nullptr);
    for (int tag : {0, 2, 4}) {
      // Checks all three buttons, so a press that shrinks a second one fails too.
      EXPECT_FLOAT_EQ(room->Board()->GetChildByTag(tag)->Scale(), tag == c.tag ? 0.9f : 1.0f);
    }

    // The release acts wherever it happens.
    engine.director.Touch(TouchPhase::kEnded, {160, 300});
    // Still in the room a few frames after the release: leaving takes a short delay.
    engine.Frames(3);
    EXPECT_EQ(game.SceneName(), "CollectingRoomScene");
    engine.Wait(0.5);
    EXPECT_EQ(game.SceneName(), c.screen);
  }
}

TEST(RoomExits, ASilentGamePressesWithoutAClick) {
  GameHarness game;
  g_Info.soundOn = false;
  game.Run(CollectingRoomScene::scene());
  game.engine->Tap({40, 20});
  game.engine->Wait(0.5);
  EXPECT_EQ(game.SceneName(), "SceneInven");
  EXPECT_EQ(game.calls.Count("effect se_push_btn.wav"), 0);
  // The return flag must not depend on the sound branch.
  EXPECT_TRUE(g_Info.returnToTreasureRoom);
}

}  // namespace
}  // namespace dd
