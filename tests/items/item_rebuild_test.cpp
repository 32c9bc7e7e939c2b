/*
 * Checks that stored items come back intact as inventory records, and that damaged or mismatched
 * storage is read or repaired predictably. Items are generated from scripted draws, written to a
 * memory store, then read by RebuildBagItem, RebuildWornItem or LoadInventoryItems. Three
 * numberings meet here: bag records count from 0, their positions and flags are four higher, and
 * worn items use slots 100 to 103 with a record per character.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "items/item_generator.h"
#include "items/item_printing.h"
#include "items/item_rebuild.h"
#include "items/item_storage.h"
#include "platform/memory_store.h"
#include "platform/random.h"
#include "state/recording_store.h"

namespace dd {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The optional is dereferenced unchecked, so the level must be one that makes equipment; 9, for
// instance, would not do.
EquipmentRecord Made(int level, std::vector<long> draws) {
  ScriptedRng rng(std::move(draws));
  return *GenerateItem(level, 2, rng);
}

TEST(RebuildTest, EveryGeneratedItemComesBackAsItWasMade) {
  const EquipmentRecord made[] = {
      Made(1, {0, 6000, 7, 9700, 5}),                 // plain, no option
      Made(4, {1, 6001, 9, 6000, 2, 2}),              // cape with an option CON
      Made(7, {3, 7001, 9, 9501, 5, 39}),             // armour with an option CON
      Made(10, {29, 7001, 8, 2, 8001, 10000, 4999}),  // everything at its largest
  };
  MemoryStore store;
  // Takes a copy because StoreNewItem writes the chosen position into item.slot. The comparison
  // below therefore covers the slot as well. All four go into one store and fill successive
  // positions.
  for (EquipmentRecord item : made) {
    const int position = StoreNewItem(store, item);
    ASSERT_GT(position, 0);
    EXPECT_EQ(RebuildBagItem(store, position - 4), item);
  }
}

TEST(RebuildTest, OnlyTheRecordsTheInventoryKnowsAreRebuilt) {
  MemoryStore store;
  EquipmentRecord helmet = Made(6, {0, 9500, 4, 9501, 7, 7});
  // Records 0 and 14 are the two ends of the bag. Record 15 is written in full too, so its empty
  // result below comes from the range limit and not from missing data.
  for (int k : {0, 14, 15}) {
    helmet.slot = k + 4;
    WriteBagRecord(store, k, helmet);
  }
  for (int j = 0; j < 4; ++j) {
    helmet.slot = 100 + j;
    WriteWornRecord(store, j, 2, helmet);
  }
  EXPECT_EQ(RebuildBagItem(store, 0).slot, 4);
  EXPECT_EQ(RebuildBagItem(store, 14).slot, 18);
  for (int k : {-1, 15, 16, 18, 100}) EXPECT_EQ(RebuildBagItem(store, k), EquipmentRecord{}) << k;

  EXPECT_EQ(RebuildWornItem(store, 100, 2).slot, 100);
  EXPECT_EQ(RebuildWornItem(store, 103, 2).slot, 103);
  // Worn items are asked for by slot number. The record indexes 0 and 3 are refused although
  // records exist under them.
  for (int j : {99, 104, 0, 3}) EXPECT_EQ(RebuildWornItem(store, j, 2), EquipmentRecord{}) << j;
  for (int c : {1, 3, -1, 5}) EXPECT_EQ(RebuildWornItem(store, 100, c), EquipmentRecord{}) << c;
}

TEST(RebuildTest, TheOneMoveKeyFillsBothConFields) {
  MemoryStore store;
  // The slot has to be set, since a record without one reads back as entirely empty.
  store.SetInt("item002_slot", 6);
  store.SetInt("item002_move", 4);
  const EquipmentRecord item = RebuildBagItem(store, 2);
  EXPECT_EQ(item.optionCon, 4);
  EXPECT_EQ(item.baseCon, 4);
}

TEST(RebuildTest, OddStoredValuesReadAsTheNearestThePlayCanMake) {
  MemoryStore store;
  store.SetString("item000_slot", "four");  // not a number: the record reads empty
  store.SetInt("item000_type", 2);
  store.SetInt("item001_slot", 5);
  store.SetString("item001_state", "7x");
  store.SetInt("item001_type", -3);
  // Written as a subtraction because 2147483648 does not fit an int, so the smallest int has no
  // direct literal.
  store.SetInt("item001_def", -2147483647 - 1);
  store.SetString("item001_itemName03", std::string(500, 'M'));
  EXPECT_EQ(RebuildBagItem(store, 0), EquipmentRecord{});
  // With a valid slot, bad fields are corrected one by one: "7x" reads as 0 and not 7, negatives
  // become 0, and the name is cut to nine characters.
  const EquipmentRecord odd = RebuildBagItem(store, 1);
  EXPECT_EQ(odd.slot, 5);
  EXPECT_EQ(odd.state, 0);
  EXPECT_EQ(odd.type, 0);
  EXPECT_EQ(odd.def, 0);
  EXPECT_EQ(odd.itemName03, std::string(9, 'M'));
}

TEST(RepairBagFlagsTest, ClearsOnlyFlagsWhoseRecordIsEmpty) {
  MemoryStore memory;
  memory.SetBool("slot04", true);  // holds an item: stays
  memory.SetInt("item000_slot", 4);
  memory.SetBool("slot06", true);    // empty record: repaired
  memory.SetInt("item003_slot", 7);  // item without its flag: left as it is
  memory.SetBool("slot18", true);    // the last position: repaired
  RecordingStore store(memory);
  RepairBagFlags(store);
  // For each repair the record's slot is zeroed first, then the flag is cleared, then the store is
  // flushed. Position 6 belongs to record 2 and position 18 to record 14.
  EXPECT_THAT(store.writes, ElementsAre("item002_slot=0", "slot06=0", "flush", "item014_slot=0",
                                        "slot18=0", "flush"));
  EXPECT_TRUE(memory.GetBool("slot04"));
  EXPECT_FALSE(memory.GetBool("slot07"));
  store.writes.clear();
  // A second pass over the repaired store must write nothing, not even a flush.
  RepairBagFlags(store);
  EXPECT_THAT(store.writes, IsEmpty());
}

TEST(LoadInventoryItemsTest, NineteenBagEntriesLessWornOnesThenTheFourWornSlots) {
  MemoryStore store;
  EquipmentRecord item = Made(5, {0, 7001, 0, 1, 4001, 3, 3});
  item.slot = 7;
  WriteBagRecord(store, 3, item);
  store.SetBool("slot07", true);
  item.slot = 100;
  WriteWornRecord(store, 0, 2, item);  // the active character's helmet
  WriteWornRecord(store, 1, 1, item);  // another character's: not loaded
  store.SetBool("slot09", true);       // stale: repaired on the way
  item.slot = 102;
  WriteBagRecord(store, 8, item);  // a bag record claiming a worn slot: dropped

  const std::vector<EquipmentRecord> items = LoadInventoryItems(store, 2);
  // Nineteen bag entries, less the one claiming slot 102, plus four worn slots make 22. Empty
  // entries are kept and have slot 0.
  ASSERT_EQ(items.size(), 19u - 1 + 4);
  std::vector<int> slots;
  for (const EquipmentRecord& loaded : items) {
    if (loaded.slot != 0) slots.push_back(loaded.slot);
  }
  EXPECT_THAT(slots, ElementsAre(7, 100));
  EXPECT_EQ(items[3].slot, 7);
  // The dropped entry shifts later ones down, so the bag fills indexes 0 to 17 and the first worn
  // item lands at 18. Index 3 is unaffected because the dropped record, 8, comes after it.
  EXPECT_EQ(items[18].slot, 100);
  EXPECT_EQ(items[3].def, item.def);
  EXPECT_FALSE(store.GetBool("slot09"));
  EXPECT_TRUE(store.GetBool("slot07"));
}

}  // namespace
}  // namespace dd
