#include <gtest/gtest.h>

#include <string>

#include "platform/memory_store.h"
#include "screen/save_notice.h"
#include "shop/shop_goods.h"
#include "shop_screen_fixture.h"

namespace dd {
namespace {

constexpr const char* kDiskFullText = "Could not save: the disk is full.";

// The shop on a store whose disk is full from the moment the shop is open, with the game's watch
// for failed saves running as it does in play.
class ShopNotSavedTest : public test::ShopScreenTest {
 protected:
  Shop* OpenShopOnAFullDisk() {
    full_.SetInt(keys::CharacterLv(0), 3);
    full_.SetBool(keys::CharacterActive(0), true);
    full_.SetInt(keys::SelectedWaitingCha(), -1);
    full_.SetInt(keys::Money(), 2000);
    Platform().store = &full_;
    LoadRecord(g_Info, full_);
    Run(Shop::scene());
    engine.Frames(1);
    WatchForFailedSaves(engine.director, full_);
    full_.FailWrites(SaveFailure::kDiskFull);
    before_ = full_.Values();
    return Screen<Shop>();
  }
  bool GameNoticeShown() {
    return engine.director.RunningScene()->GetChildByTag(kSaveNoticeTag) != nullptr;
  }

  MemoryStore full_;
  std::map<std::string, MemoryStore::Value> before_;
};

TEST_F(ShopNotSavedTest, APurchaseThatCannotBeSavedIsShownUndoneInTheShopsNotice) {
  Shop* shop = OpenShopOnAFullDisk();
  ASSERT_NE(shop, nullptr);
  Tap(CellPoint(kCellHpPotion));
  Buy(shop);
  EXPECT_EQ(shop->NoticeText(), kDiskFullText);
  EXPECT_EQ(full_.Values(), before_);
  EXPECT_EQ(g_Info.money, 2000);
  EXPECT_EQ(g_Info.hpPotions, 0);
  EXPECT_TRUE(HasLabel(shop->ItemPopup(), "Count of holds : 0"));
  engine.Frames(2);
  EXPECT_FALSE(GameNoticeShown()) << "the shop has already said it";
}

TEST_F(ShopNotSavedTest, ALevelUpThatCannotBeSavedKeepsTheLevelAndTheGold) {
  Shop* shop = OpenShopOnAFullDisk();
  ASSERT_NE(shop, nullptr);
  Press(ShopButton::kLevelUp);
  EXPECT_TRUE(HasLabel(shop->Board(), kDiskFullText));
  EXPECT_EQ(full_.Values(), before_);
  EXPECT_EQ(g_Info.level[0], 3);
  EXPECT_EQ(g_Info.money, 2000);
  EXPECT_TRUE(HasLabel(shop->Labels(), "LV. 3"));
  EXPECT_EQ(shop->SkillPopup(), nullptr);
}

TEST_F(ShopNotSavedTest, AFailureNoScreenExplainsIsToldOnceOverTheScreen) {
  OpenShopOnAFullDisk();
  // Writes that no screen checks, as a flag written in passing.
  for (int i = 0; i < 5; ++i) full_.SetBool(keys::DungeonCleared(1, 1), true);
  engine.Frames(1);
  Node* notice = engine.director.RunningScene()->GetChildByTag(kSaveNoticeTag);
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(HasLabel(notice, kDiskFullText));
  std::vector<MenuItem*> ok = Items(notice);
  ASSERT_EQ(ok.size(), 1u);
  Tap(ok[0]);
  EXPECT_FALSE(GameNoticeShown());
  // Still full: the same spell of failures is not told again.
  full_.SetBool(keys::DungeonCleared(1, 2), true);
  engine.Frames(2);
  EXPECT_FALSE(GameNoticeShown());
  // Room again, then full again: that is news.
  full_.FailWrites(SaveFailure::kNone);
  full_.SetBool(keys::DungeonCleared(1, 2), true);
  full_.FailWrites(SaveFailure::kDiskFull);
  full_.SetBool(keys::DungeonCleared(1, 3), true);
  engine.Frames(1);
  EXPECT_TRUE(GameNoticeShown());
}

}  // namespace
}  // namespace dd
