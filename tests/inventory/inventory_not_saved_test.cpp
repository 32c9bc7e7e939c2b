/*
 * Checks that a sale or an equip whose save fails leaves the screen and the reopened store as they
 * were before the tap. Each test stores its items, opens the screen through OpenOnAFullDisk, taps,
 * and takes the rebuilt screen from Settled. It then lets writes through again and reopens the
 * store to see what the disk kept.
 */
#include "inventory/inventory_screen.h"
#include "items/item_rebuild.h"
#include "screen/save_notice.h"
#include "support/faulty_disk.h"

namespace dd::test {
namespace {

// The inventory on a save file whose disk takes no more writes once the screen is open.
class InventoryNotSavedTest : public InventoryScreenTest {
 protected:
  SceneInven* OpenOnAFullDisk() {
    // The base fixture opened its store before disk_ was constructed, hence the reopening. Writes
    // may fail only after Open, which can write to the store itself.
    game.ReopenStore();  // now on the faulty disk
    SceneInven* screen = Open();
    WatchForFailedSaves(game.engine->director, store());
    disk_.FailEveryWrite(true);
    return screen;
  }
  // The screen after the frames in which it builds itself again.
  SceneInven* Settled() {
    // The base fixture's inven is not updated here, so TapSlot and TapPanel belong before this
    // call.
    game.engine->Frames(2);
    return game.Screen<SceneInven>();
  }
  bool GameNoticeShown() {
    return game.engine->director.RunningScene()->GetChildByTag(kSaveNoticeTag) != nullptr;
  }

  dd::testing::FaultyDisk disk_;
};

TEST_F(InventoryNotSavedTest, ASaleTheDiskCannotTakeLeavesTheItemAndTheGold) {
  PutInBag(9, Helmet(5, 3));
  SceneInven* screen = OpenOnAFullDisk();
  TapSlot(5);
  TapPanel(screen->BagPanel(), 2);
  screen = Settled();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(g_Info.money, 1000);
  EXPECT_EQ(screen->MoneyLabel()->String(), "1000");
  EXPECT_NE(screen->ItemAt(9), nullptr);
  EXPECT_TRUE(GameNoticeShown());
  disk_.FailEveryWrite(false);
  game.ReopenStore();
  EXPECT_EQ(store().GetInt("item005_slot"), 9);
  EXPECT_TRUE(store().GetBool("slot09"));
  EXPECT_EQ(store().GetInt(keys::Money()), 0) << "never written";
}

TEST_F(InventoryNotSavedTest, AnEquipTheDiskCannotTakeShowsWhatTheStoreHolds) {
  PutInBag(4, Helmet(25, 2));
  Wear(0, Helmet(10));
  SceneInven* screen = OpenOnAFullDisk();
  TapSlot(0);
  TapPanel(screen->BagPanel(), 0);
  screen = Settled();
  ASSERT_NE(screen, nullptr);
  ASSERT_NE(screen->ItemAt(4), nullptr);
  EXPECT_EQ(screen->ItemAt(4)->def, 25);
  EXPECT_EQ(screen->ItemAt(100)->def, 10);
  // The character's own 4 plus the helmet still worn; a completed swap would give 4 + 25 = 29.
  EXPECT_EQ(screen->StatsView().def, 4 + 10);
  disk_.FailEveryWrite(false);
  game.ReopenStore();
  EXPECT_EQ(RebuildWornItem(store(), 100, 0).def, 10);
  EXPECT_EQ(store().GetInt("item000_slot"), 4);
}

}  // namespace
}  // namespace dd::test
