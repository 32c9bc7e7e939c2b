/*
 * Ends runs through MapLayer::GameOver and checks what the result panel shows, what reaches the
 * store and which scene follows. StartRun puts a running MapLayer on screen; a test then writes
 * figures straight into layer->run, queues random draws where it needs them, calls GameOver and
 * reads the panel, the store and the call log. The store and g_Info carry over from one row of a
 * table to the next, so a row must first put back what it relies on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "hub/screen_fixture.h"
#include "items/item_equipment.h"
#include "state/data_keys.h"
#include "state/equipment_keys.h"
#include "state/record_loader.h"

namespace dd {
namespace {

class RunEndScreenTest : public test::ScreenTest {
 protected:
  static constexpr Vec2 kBack{10, 10};
  static constexpr Vec2 kShop{220, 20};

  // A game set up as on its first launch; each test then writes what it starts from.
  void SetUp() override {
    engine.graphics.Add("img_result_eff_black.png", 240, 800);
    LoadOrInitialiseRecord(g_Info, *store);
  }

  // The hub's load, then the run, as the hub's start builds it.
  MapLayer* StartRun(int level, int area) {
    // The load comes first, so the level and area the test asked for are written over whatever it
    // puts into g_Info.
    LoadOrInitialiseRecord(g_Info, *store);
    g_Info.dungeonLv = level;
    g_Info.dungeonArea = area;
    auto scene = MapLayer::scene();
    MapLayer* layer = MapLayer::Of(*scene);
    Run(scene);
    engine.Frames(1);
    // Drops the calls logged while the run started, so a test sees only what happens from here on.
    calls.Take();
    return layer;
  }

  // Collects the labels that are direct children of the panel, in child order, so a test compares
  // the order as well as the texts.
  static std::vector<std::string> RowNumbers(MapLayer* layer) {
    std::vector<std::string> numbers;
    for (const auto& child : layer->resultPanel->Children()) {
      if (auto* label = dynamic_cast<AtlasLabel*>(child.get())) numbers.push_back(label->String());
    }
    return numbers;
  }

  // Returns the first direct child of the panel that shows this picture, or null if there is none;
  // the tests use null to mean "not on the panel".
  static Sprite* PanelSprite(MapLayer* layer, const std::string& file) {
    for (const auto& child : layer->resultPanel->Children()) {
      auto* sprite = dynamic_cast<Sprite*>(child.get());
      if (sprite && dd::testing::TextureName(sprite->GetTexture().get()) == file) return sprite;
    }
    return nullptr;
  }

  // A frame follows each phase, so a scene change asked for by the release has begun when this
  // returns.
  void Touch(Vec2 p) {
    engine.director.Touch(TouchPhase::kBegan, p);
    engine.Frames(1);
    engine.director.Touch(TouchPhase::kEnded, p);
    engine.Frames(1);
  }
};

TEST_F(RunEndScreenTest, DeathKeepsGoldAndBestScoreButNotTheRunsTreasures) {
  store->SetInt(keys::BestScore(), 5000);
  MapLayer* layer = StartRun(3, 1);
  layer->run.totalScore = 4000;
  layer->run.killScore = 600;
  layer->run.exploreScore = 2900;
  layer->run.runMoney = 777;
  layer->run.moneyGained = 77;
  // The run's arrays count from 0 and the store's treasure keys from 1: slot 0 here is
  // TreasureCnt(1) below.
  layer->run.runTreasureFound[0] = true;
  layer->run.runTreasureCount[0] = 1;
  rng.Push(13);  // the tip
  layer->GameOver();

  EXPECT_TRUE(layer->run.resultShown);
  EXPECT_EQ(calls.Take(), std::vector<std::string>{"host showIntersAd"});
  EXPECT_EQ(store->GetInt(keys::BestScore()), 5000);
  EXPECT_EQ(store->GetInt(keys::Money()), 777);
  EXPECT_EQ(g_Info.money, 777);
  EXPECT_EQ(store->GetInt(keys::TreasureCnt(1)), 0);
  EXPECT_FALSE(store->GetBool(keys::DungeonCleared(3, 1)));
  // 600 and 2900 are the kill and explore scores, 5000 is the stored best, and 77 is the money
  // gained in this run, not the 777 held.
  EXPECT_EQ(RowNumbers(layer),
            (std::vector<std::string>{"1000", "600", "2900", "0", "5000", "77"}));
  EXPECT_EQ(PanelSprite(layer, "img_treasure_illu.png"), nullptr);

  // A second GameOver must do nothing. The changed money would show up in the store as 1 if the
  // run were saved again.
  layer->run.runMoney = 1;
  layer->GameOver();
  EXPECT_EQ(store->GetInt(keys::Money()), 777);
  EXPECT_TRUE(calls.Take().empty());
}

TEST_F(RunEndScreenTest, TotalCountsOnePerFrameAndATouchShowsItAtOnce) {
  MapLayer* layer = StartRun(1, 1);
  layer->run.totalScore = 3500;
  layer->GameOver();
  engine.Frames(10);
  EXPECT_EQ(layer->run.shownScore, 10);
  EXPECT_EQ(layer->totalLabel->String(), "10");
  // The label keeps its right edge at 230 while its text grows, so it has to move left as digits
  // are added; "10" and "3500" are both checked.
  const float right = layer->totalLabel->Position().x + layer->totalLabel->ContentSize().width;
  EXPECT_FLOAT_EQ(right, 240 - 10);

  Touch({160, 300});
  EXPECT_EQ(layer->run.shownScore, 3500);
  EXPECT_EQ(layer->totalLabel->String(), "3500");
  EXPECT_FLOAT_EQ(layer->totalLabel->Position().x + layer->totalLabel->ContentSize().width, 230);
  EXPECT_EQ(SceneName(), "MapLayer");
}

TEST_F(RunEndScreenTest, TheHerosScoreOptionRaisesTheTotal) {
  MapLayer* layer = StartRun(2, 1);
  layer->hero->score = 10;
  layer->run.totalScore = 3500;
  layer->GameOver();
  // The option counts as a percentage: 3500 + 3500 * 10 / 100 = 3850. The raised total is also
  // what is saved as the best score.
  EXPECT_EQ(layer->run.totalScore, 3850);
  EXPECT_EQ(store->GetInt(keys::BestScore()), 3850);
}

TEST_F(RunEndScreenTest, BossKillSavesTheTreasuresAndOffersTheChest) {
  const struct {
    const char* name;
    int level;
    bool notice;
    bool chest;
  } cases[] = {
      {"equipment chest", 4, false, true},
      {"full bag: no equipment", 4, true, false},
      {"treasure chest even with a full bag", 9, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before StartRun so that its load sees them, and written for each row because the
    // store is shared.
    store->SetInt(keys::TreasureCnt(4), 10);
    store->SetInt(keys::TreasureCnt(11), 0);
    store->SetBool(keys::TreasureOk(11), false);
    MapLayer* layer = StartRun(c.level, 2);
    g_Info.noticeOpen = c.notice;
    layer->run.bossKilled = true;
    layer->run.totalScore = 9000;
    layer->run.runTreasureFound[3] = true;
    layer->run.runTreasureCount[3] = 2;
    rng.Push(0);                // the tip
    if (c.chest) rng.Push(90);  // the chest: 9500, treasure 11 on level 9
    layer->GameOver();
    // Slot 3 is treasure 4: 10 held and 2 found would make 12, but the count stays at 10.
    EXPECT_EQ(store->GetInt(keys::TreasureCnt(4)), 10);
    EXPECT_TRUE(store->GetBool(keys::TreasureOk(4)));
    EXPECT_EQ(store->GetInt(keys::BestScore()), 9000);

    Sprite* chest = PanelSprite(layer, "img_treasure_illu.png");
    ASSERT_EQ(chest != nullptr, c.chest);
    if (!c.chest) continue;
    engine.Wait(0.5);
    EXPECT_NE(chest->Position().x, -125.0f) << "shaking";
    EXPECT_EQ(PanelSprite(layer, "img_treasure_open_illu.png"), nullptr);
    engine.Wait(0.5);
    EXPECT_EQ(PanelSprite(layer, "img_treasure_illu.png"), nullptr);
    Sprite* open = PanelSprite(layer, "img_treasure_open_illu.png");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(calls.Count("effect es_flash.wav"), 1);
    EXPECT_EQ(store->GetInt(keys::TreasureCnt(11)), c.level == 9 ? 1 : 0);
    EXPECT_EQ(store->GetBool(keys::TreasureOk(11)), c.level == 9);
    // Elsewhere the chest holds a new piece of equipment, already in the bag.
    EXPECT_EQ(open->GetChildByTag(ItemEquipment::kFrameTag) != nullptr, c.level != 9);
    // Not checked on level 9, where the flag may still be set from the first row.
    if (c.level != 9) {
      EXPECT_TRUE(store->GetBool(BagFlagKey(kFirstBagPosition)));
    }
    engine.Wait(2.0);
    EXPECT_EQ(open->Opacity(), 0);
    // The equipment's picture hangs below the open chest, so the fade is checked two levels down.
    for (const NodePtr& inside : open->Children()) {
      EXPECT_EQ(inside->Opacity(), 0);
      for (const NodePtr& deeper : inside->Children()) EXPECT_EQ(deeper->Opacity(), 0);
    }
  }
}

TEST_F(RunEndScreenTest, ButtonsLeadToTheHubTheShopOrOnceTheEnding) {
  // The fade is only compared with 0.5, to tell the slow fade from the rest; 0.0 marks the row
  // where the scene stays.
  const struct {
    const char* name;
    int level;
    bool boss, cleared;
    Vec2 button;
    const char* scene;
    float fade;
    const char* musicAfterFade;  // the run's release must not stop what the next screen plays
  } cases[] = {
      {"back after a death", 3, false, false, kBack, "RankScene", 1.0f, ""},
      {"shop after a death", 3, false, false, kShop, "Shop", 0.1f, ""},
      {"first final victory: back plays the ending", 10, true, false, kBack, "EndingScene", 0.1f,
       "bg_ending.mp3"},
      {"first final victory: the shop is shut", 10, true, false, kShop, "MapLayer", 0.0f, ""},
      {"later final victory: back to the hub", 10, true, true, kBack, "RankScene", 1.0f, ""},
      {"later final victory: shop open", 10, true, true, kShop, "Shop", 0.1f, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store->SetBool(keys::GameClearOk(), c.cleared);
    game.audio.StopMusic();  // the last row's ending music
    MapLayer* layer = StartRun(c.level, 3);
    layer->run.bossKilled = c.boss;
    layer->GameOver();
    engine.Frames(1);
    Touch(c.button);
    EXPECT_EQ(SceneName(), c.scene);
    if (c.fade > 0.5f) {
      // After 0.6 seconds a fade of 1.0 is still going, while one of 0.1 would be over. The
      // further 1.1 seconds outlast both.
      engine.Wait(0.6);
      EXPECT_TRUE(engine.director.InTransition()) << "the slow fade to the hub";
    }
    engine.Wait(1.1);
    EXPECT_FALSE(engine.director.InTransition());
    EXPECT_EQ(game.audio.Music(), c.musicAfterFade);
  }
}

TEST_F(RunEndScreenTest, TheEndingPlaysOnceAfterTheFirstFinalVictory) {
  // Both rounds use one store and the test never writes the flag itself, so the second round goes
  // to the hub only because the first victory was remembered.
  for (const char* expected : {"EndingScene", "RankScene"}) {
    MapLayer* layer = StartRun(10, 1);
    layer->run.bossKilled = true;
    layer->GameOver();
    Touch(kBack);
    EXPECT_EQ(SceneName(), expected);
    engine.Wait(18.5);
    EXPECT_EQ(SceneName(), "RankScene");
    EXPECT_TRUE(store->GetBool(keys::GameClearOk()));
  }
}

}  // namespace
}  // namespace dd
