// A notice asks for an answer before anything else: it must stand where its screen puts it, with
// nothing of the screen drawn over it, or the player cannot read it or reach its buttons.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "autoplay/screen_places.h"
#include "characters/player_state.h"
#include "dungeon/map_layer.h"
#include "hub/rank_scene.h"
#include "items/item_storage.h"
#include "platform/engine/menu.h"
#include "platform/random.h"
#include "screen/notice_box.h"
#include "state/data_keys.h"
#include "state/record_loader.h"
#include "support/game_fixture.h"
#include "support/overlap.h"

namespace dd {
namespace {

constexpr const char* kSheet = kAnswerSheet;

// Drawn quads in the stage's points (480 × 800), whose lower-left corners they compare by.
Rect StageRect(const testing::DrawnQuad& quad) {
  const Rect r = quad.Bounds();
  return {r.x * 1.5f, r.y / 0.6f, r.width * 1.5f, r.height / 0.6f};
}

struct CoverCase {
  const char* name;
  std::function<void(testing::GameHarness&, ScriptedRng&)> open;
  Vec2 corner;                     // of the notice's picture, on the stage
  std::vector<std::string> parts;  // drawn right after the picture, in order
};

MapLayer* OpenRun(testing::GameHarness& game) {
  LoadRecord(g_Info, *game.store);
  g_Info.dungeonLv = 1;
  g_Info.dungeonArea = 1;
  game.Run(MapLayer::scene());
  return game.Screen<MapLayer>();
}

// Opens the run's bag and presses one of its three buttons (0 the HP potion, 2 the bomb), which
// stand 105 apart from (75, 503) of the stage.
void PressBagItem(testing::GameHarness& game, int item) {
  game.engine->Tap(places::kBag);
  const float x = 75 + item * 105.0f;
  game.engine->Tap({x * 2.0f / 3.0f, 503 * 0.6f});
}

TEST(NoticeCover, EachNoticeStandsInItsPlaceWithNothingOfItsScreenDrawnOverIt) {
  const std::string question =
      "text:Do you want to exit the dungeon? If you die, you will lose this treasure. ";
  const CoverCase cases[] = {
      {"run: the chest's question",
       [](testing::GameHarness& game, ScriptedRng& draws) {
         for (long d : {0L, 6200L, 4094L}) draws.Push(d);
         Platform().rng = &draws;
         OpenRun(game);
         game.engine->Tap(places::kAction);
         game.engine->Wait(2.3);
         game.engine->Tap(places::kChest);
         game.engine->Wait(6.0);
       },
       {145, 800 / 1.7f - 70},
       {question, kSheet, kSheet}},
      {"battle: a potion refused at full health",
       [](testing::GameHarness& game, ScriptedRng& draws) {
         game.store->SetInt(keys::HpPotionCnt(), 1);
         MapLayer* layer = OpenRun(game);
         draws.Push(0);  // the first monster of the area
         Platform().rng = &draws;
         layer->MapEventBattle();
         game.engine->Wait(1.6);
         layer->hero->hp = layer->run.maxHp;
         PressBagItem(game, 0);
       },
       {145, 330},
       {"text:HP is Max", kSheet}},
      {"run: the bomb refused on the walk",
       [](testing::GameHarness& game, ScriptedRng&) {
         game.store->SetInt(keys::BombCnt(), 1);
         OpenRun(game);
         PressBagItem(game, 2);
       },
       {145, 330},
       {"text:You can use the bomb in battle only.", kSheet}},
      {"hub: the bag is full",
       [](testing::GameHarness& game, ScriptedRng&) {
         for (int p = kFirstBagPosition; p <= kLastBagPosition; ++p)
           game.store->SetBool(BagFlagKey(p), true);
         game.Run(RankScene::scene());
         game.engine->Tap(
             testing::GameHarness::WindowCentre(game.Screen<RankScene>()->DungeonButton(0)));
       },
       {145, 330},
       {"text:Due to Your equipment's slot is full, you can't get rewards", kSheet, kSheet}},
      {"hub: the reset question",
       [](testing::GameHarness& game, ScriptedRng&) {
         game.Run(RankScene::scene());
         game.engine->Tap({300, 470});
         game.engine->Wait(0.5);
         game.engine->Tap(testing::GameHarness::WindowCentre(
             game.Screen<RankScene>()->OptionMenu()->Children()[1].get()));
       },
       {145, 330},
       {"text:Reset selected character, are you sure?", kSheet, kSheet}},
  };
  for (const CoverCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedRng draws;
    testing::GameHarness game;
    c.open(game, draws);
    const std::vector<testing::DrawnQuad>& drawn = game.engine->Draw();
    std::size_t at = drawn.size();
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      if (drawn[i].TextureName() == kNoticePicture) at = i;
    }
    ASSERT_LT(at, drawn.size()) << "no notice is drawn";
    const Rect notice = StageRect(drawn[at]);
    EXPECT_NEAR(notice.x, c.corner.x, 0.01f);
    EXPECT_NEAR(notice.y, c.corner.y, 0.01f);
    EXPECT_NEAR(notice.width, 190, 0.01f);
    EXPECT_NEAR(notice.height, 140, 0.01f);
    std::vector<std::string> parts;
    for (std::size_t i = at + 1; i < drawn.size() && parts.size() < c.parts.size(); ++i) {
      parts.push_back(drawn[i].TextureName());
    }
    EXPECT_EQ(parts, c.parts);
    for (std::size_t i = at + 1 + c.parts.size(); i < drawn.size(); ++i) {
      EXPECT_FALSE(testing::Overlap(StageRect(drawn[i]), notice))
          << drawn[i].TextureName() << " is drawn over the notice";
    }
  }
}

}  // namespace
}  // namespace dd
