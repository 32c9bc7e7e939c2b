/*
 * Checks how items are made, stored and rebuilt with their pictures, without the game running. The
 * fixture points the platform services at its own store, generator and clock, so a test decides
 * the draws and the time and can read back exactly what was written. New items come from
 * createItem; createItem2 and createPlayerItem rebuild from bag and worn records that the tests
 * write first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "items/item_equipment.h"
#include "items/item_generator.h"
#include "items/item_pictures.h"
#include "items/item_printing.h"
#include "platform/clock.h"
#include "platform/memory_store.h"
#include "platform/random.h"
#include "platform/services.h"
#include "state/info.h"
#include "support/fake_graphics.h"

namespace dd {
namespace {

// The game's services replaced by a store in memory, a scripted or real generator and a still
// clock; everything is put back afterwards.
class ItemEquipmentTest : public ::testing::Test {
 protected:
  // The copies are taken in the initializer list, before the body replaces the globals.
  ItemEquipmentTest() : saved_(Platform()), savedInfo_(g_Info) {
    g_Info = Info();
    Platform().store = &store;
    Platform().rng = &rng;
    Platform().clock = &clock;
  }
  ~ItemEquipmentTest() override {
    // The services point at members of this fixture, so they must be put back before those members
    // are destroyed.
    Platform() = saved_;
    g_Info = savedInfo_;
  }

  MemoryStore store;
  ScriptedRng rng;
  VirtualClock clock{1700000000};
  // 370 is five cells of 74 in each direction.
  TexturePtr sheet = std::make_shared<testing::FakeTexture>(kItemSheet, 370, 370);

 private:
  Services saved_;
  Info savedInfo_;
};

TEST_F(ItemEquipmentTest, CreateItemSeedsFromTheClockAndStoresTheItem) {
  g_Info.dungeonLv = 6;
  g_Info.dungeonArea = 2;
  // All five draws are used up, so one draw more, fewer or in another order while making an item
  // would change this result.
  for (long draw : {0, 4000, 3, 4001, 0}) rng.Push(draw);
  const auto item = ItemEquipment::createItem();
  EXPECT_EQ(rng.Seeds(), 1);
  EXPECT_EQ(rng.LastSeed(), 1700000000);
  EXPECT_EQ(rng.Used(), 5u);
  EXPECT_EQ(item->slot, 4);
  EXPECT_EQ(item->def, 33);
  EXPECT_EQ(item->itemName03, "Helmet");
  EXPECT_EQ(item->frameSprite, nullptr);  // the chest draws its own pictures
  EXPECT_EQ(ReadBagRecord(store, 0), static_cast<const EquipmentRecord&>(*item));
  EXPECT_TRUE(store.GetBool("slot04"));
  // The record and its flag go to disk in a single flush.
  EXPECT_EQ(store.Flushes(), 1);
}

// The clock's whole second is the seed, so both items get the same draws and differ only in slot.
// The third is checked for being stored, not for being different.
TEST_F(ItemEquipmentTest, ItemsMadeWithinOneSecondComeOutTheSame) {
  LibcRng real;
  Platform().rng = &real;
  g_Info.dungeonLv = 10;
  g_Info.dungeonArea = 3;
  const auto first = ItemEquipment::createItem();
  const auto second = ItemEquipment::createItem();
  clock.Advance(1.0);
  const auto third = ItemEquipment::createItem();
  EXPECT_EQ(first->slot, 4);
  EXPECT_EQ(second->slot, 5);
  EquipmentRecord again = *second;
  // The slot is the one field allowed to differ, so it is evened out before comparing.
  again.slot = first->slot;
  EXPECT_EQ(again, static_cast<const EquipmentRecord&>(*first));
  EXPECT_EQ(ReadBagRecord(store, 2), static_cast<const EquipmentRecord&>(*third));
}

TEST_F(ItemEquipmentTest, NoEquipmentOnLevelNineAndNothingStoredInAFullBag) {
  g_Info.dungeonLv = 9;
  g_Info.dungeonArea = 1;
  EXPECT_EQ(static_cast<const EquipmentRecord&>(*ItemEquipment::createItem()), EquipmentRecord{});
  EXPECT_TRUE(store.Values().empty());

  // Only flags are set here, with no records, and the bag still counts as full: createItem looks
  // for room by the flags.
  for (int p = 4; p <= 18; ++p) store.SetBool(BagFlagKey(p), true);
  const auto before = store.Values();
  g_Info.dungeonLv = 1;
  for (long draw : {0, 6001, 0, 0, 0, 0}) rng.Push(draw);
  const auto item = ItemEquipment::createItem();
  // Slot 0 marks an item that has no place in the bag; nothing is written or flushed for it.
  EXPECT_EQ(item->slot, 0);
  EXPECT_EQ(item->state, 1);  // made, only not kept
  EXPECT_EQ(store.Values(), before);
  EXPECT_EQ(store.Flushes(), 0);
}

struct Pictures {
  int state, type, type02;
  Rect frame, icon;
  int readState, readType, readType02;  // as the record reads back
};

// The frame is cell state of the top row. The picture is in column type02 of row type + 1, so type
// 2 with type02 4 is at x 4 * 74 = 296, y 3 * 74 = 222. State and type02 are held to 0 to 4 and
// type to 0 to 3, so 9 reads as 4.
TEST_F(ItemEquipmentTest, RebuiltItemsCarryTheirFrameAndPictureCells) {
  const Pictures cases[] = {
      {0, 0, 0, {0, 0, 74, 74}, {0, 74, 74, 74}, 0, 0, 0},
      {2, 1, 1, {148, 0, 74, 74}, {74, 148, 74, 74}, 2, 1, 1},
      {4, 2, 4, {296, 0, 74, 74}, {296, 222, 74, 74}, 4, 2, 4},
      {3, 3, 2, {222, 0, 74, 74}, {148, 296, 74, 74}, 3, 3, 2},
      // values the sheet has no cell for read and show as the nearest one
      {9, -2, 12, {296, 0, 74, 74}, {296, 74, 74, 74}, 4, 0, 4},
      {-1, 7, -5, {0, 0, 74, 74}, {0, 296, 74, 74}, 0, 3, 0},
  };
  for (const Pictures& c : cases) {
    EquipmentRecord record;
    record.slot = 9;
    record.state = c.state;
    record.type = c.type;
    record.type02 = c.type02;
    record.def = 12;
    WriteBagRecord(store, 5, record);
    const auto item = ItemEquipment::createItem2(sheet, 5);
    // The store keeps the raw values; the reading brings those three into range and must leave the
    // other fields alone.
    EquipmentRecord read = record;
    read.state = c.readState;
    read.type = c.readType;
    read.type02 = c.readType02;
    EXPECT_EQ(static_cast<const EquipmentRecord&>(*item), read);
    ASSERT_TRUE(item->frameSprite);
    ASSERT_TRUE(item->iconSprite);
    const Rect frame = item->frameSprite->TextureRect();
    const Rect icon = item->iconSprite->TextureRect();
    EXPECT_EQ(item->frameSprite->Tag(), ItemEquipment::kFrameTag);
    EXPECT_EQ(item->frameSprite->GetTexture(), sheet);
    EXPECT_EQ(item->iconSprite->GetTexture(), sheet);
    EXPECT_EQ(item->iconSprite->Parent(), item->frameSprite.get());
    // Half of 74: the picture sits in the middle of its frame.
    EXPECT_EQ(item->iconSprite->Position().x, 37.0f);
    EXPECT_EQ(item->iconSprite->Position().y, 37.0f);
    EXPECT_TRUE(frame.x == c.frame.x && frame.y == c.frame.y && frame.width == 74 &&
                frame.height == 74)
        << "state " << c.state << ": " << frame.x << "," << frame.y;
    EXPECT_TRUE(icon.x == c.icon.x && icon.y == c.icon.y && icon.width == 74 && icon.height == 74)
        << "type " << c.type << " material " << c.type02 << ": " << icon.x << "," << icon.y;
  }
}

TEST_F(ItemEquipmentTest, WornItemsComeFromTheActiveCharacterOnly) {
  EquipmentRecord cape;
  cape.slot = 103;
  cape.type = 3;
  cape.baseCon = cape.optionCon = 6;
  WriteWornRecord(store, 3, 4, cape);
  g_Info.selectedChar = 4;
  const auto worn = ItemEquipment::createPlayerItem(sheet, 103);
  EXPECT_EQ(static_cast<const EquipmentRecord&>(*worn), cape);
  EXPECT_TRUE(worn->frameSprite);

  g_Info.selectedChar = 0;
  // These have no item to rebuild: a character wearing nothing, a slot given without the 100, an
  // unwritten bag record, and index 15, one past the last. The result is still an object, with
  // slot 0 and no sprites, so callers test those and not the pointer.
  for (const auto& empty :
       {ItemEquipment::createPlayerItem(sheet, 103), ItemEquipment::createPlayerItem(sheet, 3),
        ItemEquipment::createItem2(sheet, 0), ItemEquipment::createItem2(sheet, 15)}) {
    EXPECT_EQ(empty->slot, 0);
    EXPECT_EQ(empty->frameSprite, nullptr);
    EXPECT_EQ(empty->iconSprite, nullptr);
  }
}

// A stored item gets both sprites even without a texture, so code that places them need not handle
// a missing sheet separately.
TEST_F(ItemEquipmentTest, AMissingSheetStillGivesBothPictures) {
  EquipmentRecord record;
  record.slot = 4;
  WriteBagRecord(store, 0, record);
  const auto item = ItemEquipment::createItem2(nullptr, 0);
  ASSERT_TRUE(item->frameSprite);
  ASSERT_TRUE(item->iconSprite);
  EXPECT_EQ(item->frameSprite->GetTexture(), nullptr);
}

}  // namespace
}  // namespace dd
