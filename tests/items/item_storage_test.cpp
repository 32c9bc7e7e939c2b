/*
 * Checks how StoreNewItem picks a bag position for a new item and what it writes there. A
 * recording wrapper around a memory store captures each write in order, a table of bag layouts
 * exercises the search, and a last test goes through a real settings file. Positions run from 4 to
 * 18, and the record for a position is numbered four lower, so position 4 is flag slot04 and
 * record item000.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "items/item_generator.h"
#include "items/item_printing.h"
#include "items/item_storage.h"
#include "platform/memory_store.h"
#include "platform/random.h"
#include "state/recording_store.h"
#include "store/store_fixture.h"

namespace dd {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A level-7 RARE Giantic Steel mail: every kind of field is filled.
EquipmentRecord Mail() {
  // The draws give intensification 4, state 2, option kind 9 and material 3. The option CON is 5 +
  // 11 = 16 and def is 39 + 70 + 6 + 1 = 116, the figures expected in the write list below.
  ScriptedRng rng({3, 7001, 9, 9501, 5, 39});
  return *GenerateItem(7, 1, rng);
}

TEST(StoreNewItemTest, SetsTheFlagThenWritesTheWholeRecordThenFlushes) {
  MemoryStore memory;
  RecordingStore store(memory);
  EquipmentRecord item = Mail();
  EXPECT_EQ(StoreNewItem(store, item), 4);
  EXPECT_EQ(item.slot, 4);
  // The order is part of the check: flag, then each field, then a single flush. item000_move
  // appears twice because optionCon and baseCon are stored under the same key. Both hold 16, so
  // the second write changes nothing.
  EXPECT_THAT(store.writes, ElementsAreArray({"slot04=1",
                                              "item000_slot=4",
                                              "item000_type=1",
                                              "item000_type02=3",
                                              "item000_initName=9",
                                              "item000_state=2",
                                              "item000_itemName01=Giantic",
                                              "item000_itemName02=Steel",
                                              "item000_itemName03=Mail",
                                              "item000_itemOption00=DEF: +116",
                                              "item000_itemOption01=CON: +16",
                                              "item000_atk=0",
                                              "item000_heal=0",
                                              "item000_poison=0",
                                              "item000_fainting=0",
                                              "item000_hitrate=0",
                                              "item000_hp=0",
                                              "item000_luk=0",
                                              "item000_money=0",
                                              "item000_score=0",
                                              "item000_move=16",
                                              "item000_move=16",
                                              "item000_def=116",
                                              "item000_ori_hp=0",
                                              "item000_intensification=4",
                                              "item000_intensification_max=4",
                                              "flush"}));
}

// A bag layout before the item is stored. Flags and records are listed separately so that a case
// can make them disagree; a position is free only when neither list has it.
struct Bag {
  const char* name;
  std::vector<int> flagged;   // positions whose flag reads true
  std::vector<int> occupied;  // positions whose record holds an item
  int expected;               // 0: nothing may be written
};

class BagSearchTest : public ::testing::TestWithParam<Bag> {};

TEST_P(BagSearchTest, TakesTheFirstPositionFreeByFlagAndRecord) {
  const Bag& bag = GetParam();
  MemoryStore memory;
  for (int p : bag.flagged) memory.SetBool(BagFlagKey(p), true);
  // A non-zero slot alone makes a record count as occupied, so the other fields are left out.
  for (int p : bag.occupied) memory.SetInt(BagRecordKey(p - 4, ItemField::kSlot), p);
  RecordingStore store(memory);
  EquipmentRecord item = Mail();
  EXPECT_EQ(StoreNewItem(store, item), bag.expected);
  EXPECT_EQ(item.slot, bag.expected);
  if (bag.expected == 0) {
    // A full bag must leave the store untouched, without even a flush. The return then keeps
    // front() and back() from being called on an empty list.
    EXPECT_THAT(store.writes, IsEmpty());
    return;
  }
  EXPECT_EQ(store.writes.front(), BagFlagKey(bag.expected) + "=1");
  EXPECT_EQ(store.writes.back(), "flush");
  // Reads from the memory store beneath the recorder, which shows that the recorded writes also
  // reached it. The comparison includes the slot StoreNewItem set on the item.
  EXPECT_EQ(ReadBagRecord(memory, bag.expected - 4), item);
}

// Both ends are included: Positions(4, 18) gives all fifteen bag positions, and Positions(4, 17)
// leaves only 18 free.
std::vector<int> Positions(int first, int last) {
  std::vector<int> positions;
  for (int p = first; p <= last; ++p) positions.push_back(p);
  return positions;
}

// The last three cases separate the two conditions. A flag without a record blocks position 4 just
// as a record without a flag does, so both give 5, and fifteen records with no flags still count
// as a full bag.
INSTANTIATE_TEST_SUITE_P(
    Bags, BagSearchTest,
    ::testing::Values(Bag{"Empty", {}, {}, 4}, Bag{"FirstThreeTaken", {4, 5, 6}, {4, 5, 6}, 7},
                      Bag{"AHoleInTheMiddle", {4, 5, 7}, {4, 5, 7}, 6},
                      Bag{"LastOneFree", Positions(4, 17), Positions(4, 17), 18},
                      Bag{"Full", Positions(4, 18), Positions(4, 18), 0},
                      // a flag left on for an emptied record keeps its position blocked
                      Bag{"StaleFlag", {4}, {}, 5},
                      // a record still holding an item keeps its position even with no flag
                      Bag{"RecordWithoutFlag", {}, {4}, 5},
                      Bag{"FlagsFreeButEveryRecordTaken", {}, Positions(4, 18), 0}),
    [](const ::testing::TestParamInfo<Bag>& info) { return info.param.name; });

class StoreNewItemFileTest : public StoreTest {};

TEST_F(StoreNewItemFileTest, TheItemReadsBackFromTheSettingsFileAfterReopening) {
  EquipmentRecord first = Mail();
  // Gives level 10 Dragon shoes with an attack option, so the second record fills atk and oriHp
  // where the first fills CON and def. A mix-up between the two records would show.
  ScriptedRng rng({0, 7001, 0, 2, 8001, 0, 4999});
  EquipmentRecord second = *GenerateItem(10, 1, rng);
  {
    // This store is destroyed at the end of the block, before the file is opened again, so the
    // reads below cannot be answered from its memory.
    auto store = OpenStore(path_);
    ASSERT_TRUE(store);
    EXPECT_EQ(StoreNewItem(*store, first), 4);
    EXPECT_EQ(StoreNewItem(*store, second), 5);
  }
  auto store = OpenStore(path_);
  ASSERT_TRUE(store);
  EXPECT_EQ(ReadBagRecord(*store, 0), first);
  EXPECT_EQ(ReadBagRecord(*store, 1), second);
  EXPECT_TRUE(store->GetBool("slot04"));
  EXPECT_TRUE(store->GetBool("slot05"));
  // Two items take positions 4 and 5 only; the next flag must still read false.
  EXPECT_FALSE(store->GetBool("slot06"));
}

}  // namespace
}  // namespace dd
