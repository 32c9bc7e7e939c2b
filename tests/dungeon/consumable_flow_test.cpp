#include <gtest/gtest.h>

#include "battle/monster.h"
#include "dungeon/walk_fixture.h"
#include "state/data_keys.h"

namespace dd {
namespace {

constexpr int kNoticeTag = 16;

// The bag's items on the run screen. The bag is centred at (240, 394) of the stage and its three
// 105-wide buttons sit side by side around (180, 290) of it.
class BagFlow : public WalkTest {
 protected:
  static Vec2 ItemButton(int item) {
    const float x = 180 + (item - 1) * 105.0f;
    const float y = 394 - 181 + 290;
    return {x * 2.0f / 3.0f, y * 0.6f};
  }
  void OpenBag() {
    Tap(kBag);
    ASSERT_TRUE(layer->run.bagOpen);
  }
  // The notice's OK at (250, 30) of the notice centred on the stage.
  static constexpr Vec2 kNoticeOk{(240 - 95 + 250) * 2.0f / 3.0f, (400 - 70 + 30) * 0.6f};
};

TEST_F(BagFlow, PotionHealsOnTheWalkAndTheCountIsSavedAtOnce) {
  g_Info.hpPotions = 2;
  StartRun();
  const int maxHp = layer->run.maxHp;
  layer->hero->hp = 1;
  OpenBag();
  Tap(ItemButton(0));
  EXPECT_EQ(layer->hero->hp, std::min(maxHp, static_cast<int>(1 + maxHp * 0.3)));
  EXPECT_EQ(g_Info.hpPotions, 1);
  EXPECT_EQ(store_->GetInt(keys::HpPotionCnt()), 1);
  EXPECT_EQ(log.Count("effect se_potion.wav"), 1);
  EXPECT_TRUE(layer->run.bagOpen) << "the bag stays open for the next potion";
  harness.Frames(1);
  EXPECT_EQ(layer->hpPotionLabel->String(), "1");

  // At full HP the potion is refused with a notice and the bag closes.
  layer->hero->hp = maxHp;
  Tap(ItemButton(0));
  EXPECT_EQ(g_Info.hpPotions, 1);
  EXPECT_FALSE(layer->run.bagOpen);
  EXPECT_FALSE(layer->bag->Visible());
  EXPECT_TRUE(layer->run.popupOpen);
  const Node* notice = layer->stage->GetChildByTag(kNoticeTag);
  ASSERT_NE(notice, nullptr);
  auto* text = dynamic_cast<Label*>(notice->Children()[0].get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->String(), "HP is Max");
  Tap(kAction);
  EXPECT_FALSE(layer->run.diceBusy) << "the notice holds the die";
  Tap(kNoticeOk);
  EXPECT_FALSE(layer->run.popupOpen);
  harness.Frames(1);
  EXPECT_EQ(layer->stage->GetChildByTag(kNoticeTag), nullptr);
}

TEST_F(BagFlow, BombOnlyFliesInBattle) {
  g_Info.bombs = 1;
  g_Info.dungeonLv = 6;  // a monster that outlives the bomb
  StartRun();
  OpenBag();
  Tap(ItemButton(2));
  EXPECT_EQ(g_Info.bombs, 1);
  EXPECT_TRUE(layer->run.popupOpen);
  const Node* notice = layer->stage->GetChildByTag(kNoticeTag);
  ASSERT_NE(notice, nullptr);
  ASSERT_EQ(notice->Children().size(), 2u);
  auto* text = dynamic_cast<Label*>(notice->Children()[0].get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->String(), "You can use the bomb in battle only.");
  EXPECT_FALSE(layer->run.bagOpen);
  Tap(kNoticeOk);
  ASSERT_FALSE(layer->run.popupOpen);

  rng.Push(0);  // the first monster of the area
  layer->MapEventBattle();
  harness.Wait(1.6);
  ASSERT_TRUE(layer->run.inBattle);
  const int monsterHp = layer->monster->hp;
  OpenBag();
  Tap(ItemButton(2));
  EXPECT_EQ(g_Info.bombs, 0);
  EXPECT_EQ(store_->GetInt(keys::BombCnt()), 0) << "saved before the bomb lands";
  EXPECT_TRUE(layer->battle.bombThrown);
  EXPECT_TRUE(layer->run.actionRunning);
  EXPECT_FALSE(layer->run.bagOpen);
  EXPECT_EQ(log.Count("effect se_player_attack1.wav"), 1);
  EXPECT_EQ(layer->monster->hp, monsterHp);

  harness.Wait(1.05);
  EXPECT_EQ(layer->monster->hp, monsterHp - 300) << "the bomb hits when it lands";
  harness.Wait(1.0);
  EXPECT_FALSE(layer->run.actionRunning) << "the battle goes on after the bomb";
  EXPECT_FALSE(layer->battle.bombThrown);
}

}  // namespace
}  // namespace dd
