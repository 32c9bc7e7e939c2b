/*
 * Checks the actions of the open inventory: saving, equipping, unequipping, selling and
 * intensifying. The fixture keeps the same pieces twice, as records in a list and as saved keys in
 * memory, and an action has to change both alike. RecordingStore notes each write, so the tests
 * also pin the order of writes and the number of flushes. Bag positions run from 4 to 18 and worn
 * places start at 100; an action gets a tag, which is the position less 4 for the bag and the slot
 * itself for a worn piece.
 */
#include "inventory/bag_actions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "inventory/item_values.h"
#include "items/item_rebuild.h"
#include "platform/memory_store.h"
#include "state/data_keys.h"
#include "state/equipment_keys.h"
#include "state/equipment_record.h"
#include "state/recording_store.h"

namespace dd {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Only the value that belongs to the type is set: defence for types 0 and 1, hit points for 2,
// movement for 3. The tests can then see which one an action raised.
EquipmentRecord Piece(int slot, int type, int state = 0) {
  EquipmentRecord item;
  item.slot = slot;
  item.type = type;
  item.state = state;
  item.itemName02 = "Iron";
  item.itemName03 = "Armet";
  item.itemOption00 = "DEF: +5";
  item.def = type <= 1 ? 5 : 0;
  item.oriHp = type == 2 ? 100 : 0;
  item.baseCon = item.optionCon = type == 3 ? 3 : 0;
  // Steps still left and steps allowed; being equal, none has been used yet.
  item.intensification = item.intensificationMax = 4;
  return item;
}

// The open inventory of one character: items laid out as the loader leaves them, flags set for
// the bag items, and every write noted.
class BagActionsTest : public ::testing::Test {
 protected:
  // Shows up in the keys of worn items as "player02".
  static constexpr int kCharacter = 2;

  // Writes go straight to memory and so do not appear in store.writes. Pass flag = false for a
  // piece that lies in the bag while its position is marked free. A slot in neither range gets no
  // saved record.
  EquipmentRecord* Add(EquipmentRecord item, bool flag = true) {
    owned_.push_back(item);
    EquipmentRecord* added = &owned_.back();
    if (item.slot >= kFirstBagPosition && item.slot <= kLastBagPosition) {
      memory.SetBool(BagFlagKey(item.slot), flag);
      WriteBagRecord(memory, item.slot - kFirstBagPosition, item);
    } else if (item.slot >= kWornSlotBase) {
      WriteWornRecord(memory, item.slot - kWornSlotBase, kCharacter, item);
    }
    items.push_back(added);
    return added;
  }
  // A default record in the list, which the actions have to skip.
  void AddEmptyEntry() { items.push_back(&owned_.emplace_back()); }
  void FillBag() {
    for (int p = kFirstBagPosition; p <= kLastBagPosition; ++p) Add(Piece(p, 1));
  }
  int Flushes() const {
    int n = 0;
    for (const std::string& w : store.writes) n += w == "flush";
    return n;
  }
  std::vector<std::string> FirstWrites(std::size_t n) const {
    // With fewer than n writes this returns what there is, so the comparison fails instead of
    // reading past the end.
    return {store.writes.begin(), store.writes.begin() + std::min(n, store.writes.size())};
  }

  MemoryStore memory;
  // Wraps memory, so memory has to be declared first.
  RecordingStore store{memory};
  ItemRecords items;

 private:
  // A deque, because adding at its end leaves pointers to earlier elements valid; items and the
  // tests hold such pointers.
  std::deque<EquipmentRecord> owned_;
};

TEST_F(BagActionsTest, SaveWritesWornRecordsThenEmptiesAndRefillsTheBag) {
  EquipmentRecord* armour = Add(Piece(101, 1));
  AddEmptyEntry();
  EquipmentRecord* boots = Add(Piece(7, 2));
  memory.SetInt(BagRecordKey(9, ItemField::kSlot), 13);  // a leftover the save must clear
  // The save of character 2 must leave this record alone.
  WriteWornRecord(memory, 0, 4, Piece(100, 0));          // another character's helmet
  store.writes.clear();

  SaveState(store, items, kCharacter);

  const std::size_t record = 25;  // twenty-four keys, the move key twice
  // The armour takes 25 writes, emptying the bag 15, the boots 25 and the flush 1, so 66 in all;
  // the empty entry adds none.
  ASSERT_EQ(store.writes.size(), record + kBagRecordCount + record + 1);
  EXPECT_EQ(store.writes[0], "item001_slot_player02=101");
  EXPECT_EQ(store.writes[record], "item000_slot=0");
  EXPECT_EQ(store.writes[record + 14], "item014_slot=0");
  // Position 7 is bag record 3. The emptying has to come before this write, or it would wipe the
  // record just saved.
  EXPECT_EQ(store.writes[record + 15], "item003_slot=7");
  EXPECT_EQ(store.writes.back(), "flush");
  EXPECT_EQ(ReadWornRecord(memory, 1, kCharacter), *armour);
  EXPECT_EQ(ReadBagRecord(memory, 3), *boots);
  EXPECT_EQ(memory.GetInt(BagRecordKey(9, ItemField::kSlot)), 0);
  EXPECT_EQ(ReadWornRecord(memory, 0, 4).slot, 100);
}

TEST_F(BagActionsTest, ExitSetsTheFlagOfEveryItemInTheBag) {
  // The flag starts out false although the piece is there; the exit has to put it right.
  Add(Piece(9, 0), false);
  Add(Piece(102, 2));
  store.writes.clear();
  SaveOnExit(store, items, kCharacter);
  EXPECT_EQ(store.writes.front(), "item002_slot_player02=102");
  EXPECT_THAT(std::vector<std::string>(store.writes.end() - 2, store.writes.end()),
              ElementsAre("slot09=1", "flush"));
  EXPECT_EQ(Flushes(), 1);
  EXPECT_EQ(ReadBagRecord(memory, 5).slot, 9);
}

TEST_F(BagActionsTest, EquipWithAndWithoutAWornItemOfTheKind) {
  struct Case {
    const char* what;
    int position;
    bool helmetWorn;
    std::vector<std::string> firstWrites;
  };
  const Case cases[] = {
      {"nothing worn", 12, false, {"slot12=0", "item000_slot_player02=100"}},
      {"swap", 4, true, {"slot04=0", "slot04=1", "item000_slot_player02=100"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the contents only; store still wraps the same object.
    memory = MemoryStore();
    items.clear();
    // State 2 here and 0 on the worn helmet, so the two differ when their records are compared.
    EquipmentRecord* helmet = Add(Piece(c.position, 0, 2));
    EquipmentRecord* old = c.helmetWorn ? Add(Piece(100, 0, 0)) : nullptr;
    store.writes.clear();

    const EquipResult result = Equip(store, items, kCharacter, c.position - 4);

    EXPECT_EQ(result.item, helmet);
    EXPECT_EQ(result.swapped, old);
    EXPECT_EQ(result.position, c.position);
    EXPECT_EQ(helmet->slot, 100);
    // In a swap the flag is cleared and set again, since the old helmet takes the position just
    // left. Without one it stays cleared.
    EXPECT_EQ(FirstWrites(c.firstWrites.size()), c.firstWrites);
    EXPECT_EQ(store.writes.back(), "flush");
    EXPECT_EQ(ReadWornRecord(memory, 0, kCharacter), *helmet);
    EXPECT_EQ(memory.GetBool(BagFlagKey(c.position)), c.helmetWorn);
    const EquipmentRecord inBag = ReadBagRecord(memory, c.position - 4);
    if (old) {
      EXPECT_EQ(old->slot, c.position);
      EXPECT_EQ(inBag, *old);
    } else {
      // Slot 0 marks a record as empty.
      EXPECT_EQ(inBag.slot, 0);
    }
  }
}

TEST_F(BagActionsTest, EquipOfNothingWearableChangesNothing) {
  Add(Piece(5, 0));
  EquipmentRecord odd = Piece(6, 7);  // a kind no worn slot takes (a save edited by hand)
  Add(odd);
  store.writes.clear();
  // Tags 0 and 14 are empty positions, 2 is the odd piece at position 6, -1 and 15 fall just
  // outside the bag, and 100 is a worn place.
  for (int tag : {0, 2, 14, -1, 15, 100})
    EXPECT_EQ(Equip(store, items, kCharacter, tag).item, nullptr) << tag;
  EXPECT_THAT(store.writes, IsEmpty());
  EXPECT_EQ(items[1]->slot, 6);
}

TEST_F(BagActionsTest, UnequipTakesTheFirstPositionThatIsReallyFree) {
  Add(Piece(4, 1));
  Add(Piece(5, 1));
  Add(Piece(6, 3), false);  // its flag went false, but it still lies there
  EquipmentRecord* shoes = Add(Piece(102, 2));
  store.writes.clear();

  const UnequipResult result = Unequip(store, items, kCharacter, 102);

  EXPECT_EQ(result.item, shoes);
  // Positions 4 and 5 are flagged and 6 still holds a piece, so 7 is the first that is free by
  // flag and by content. Going by the flag alone would overwrite the piece at 6.
  EXPECT_EQ(result.position, 7);
  EXPECT_FALSE(result.bagFull);
  EXPECT_EQ(shoes->slot, 7);
  // The piece is written to the bag before its worn record is emptied.
  EXPECT_THAT(FirstWrites(3), ElementsAre("slot07=1", "item003_slot=7", "item002_slot_player02=0"));
  EXPECT_THAT(std::vector<std::string>(store.writes.end() - 2, store.writes.end()),
              ElementsAre("flush", "flush"));
  EXPECT_EQ(ReadBagRecord(memory, 3), *shoes);
  EXPECT_EQ(ReadBagRecord(memory, 2).type, 3);
  EXPECT_EQ(RebuildWornItem(memory, 102, kCharacter).slot, 0);
}

TEST_F(BagActionsTest, UnequipWithAFullBagMovesNothingButStillSaves) {
  FillBag();
  EquipmentRecord* cape = Add(Piece(103, 3));
  store.writes.clear();
  const UnequipResult result = Unequip(store, items, kCharacter, 103);
  EXPECT_TRUE(result.bagFull);
  EXPECT_EQ(result.item, nullptr);
  EXPECT_EQ(cape->slot, 103);
  // The normal save still runs, and it begins with the worn pieces.
  EXPECT_EQ(store.writes.front(), "item003_slot_player02=103");
  EXPECT_EQ(Flushes(), 2);
  EXPECT_EQ(ReadWornRecord(memory, 3, kCharacter), *cape);

  store.writes.clear();
  // The bag is still full, but with nothing to take off this is not reported, and nothing is
  // saved.
  EXPECT_FALSE(Unequip(store, items, kCharacter, 100).bagFull);  // nothing worn there
  EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(BagActionsTest, SellPaysAndClearsOnlyTheItemsPlace) {
  struct Case {
    const char* what;
    int slot;
    int tag;
    std::vector<std::string> writes;
  };
  const Case cases[] = {
      {"bag item", 9, 5, {"item005_slot=0", "slot09=0", "data_Money=1025"}},
      {"worn item", 101, 101, {"item001_slot_player02=0", "data_Money=1025"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    memory = MemoryStore();
    items.clear();
    // The rarity factor is the state plus one, so 5 defence x 5 = 25.
    EquipmentRecord* item = Add(Piece(c.slot, 1, 4));  // def 5 as LEGEND: 25
    store.writes.clear();
    int money = 1000;
    const SaleResult sale = Sell(store, items, kCharacter, c.tag, money);
    EXPECT_EQ(sale.item, item);
    EXPECT_EQ(sale.value, 25);
    EXPECT_EQ(sale.wasWorn, c.slot >= 100);
    EXPECT_EQ(money, 1025);
    // The whole list is compared: a sale writes no other record and does not flush. A worn piece
    // has no bag flag to clear.
    EXPECT_EQ(store.writes, c.writes);
  }
}

TEST_F(BagActionsTest, SellOfAnEmptyPlaceChangesNothing) {
  Add(Piece(4, 0));
  AddEmptyEntry();
  store.writes.clear();
  int money = 10;
  // Tag 1 is an empty position, 100 and 103 are bare worn places, and 16 and -3 lie outside the
  // bag.
  for (int tag : {1, 100, 103, 16, -3})
    EXPECT_EQ(Sell(store, items, kCharacter, tag, money).item, nullptr) << tag;
  EXPECT_EQ(money, 10);
  EXPECT_THAT(store.writes, IsEmpty());
}

TEST_F(BagActionsTest, IntensifyOutcomes) {
  struct Case {
    const char* what;
    int type;
    int max;
    int left;
    int money;
    IntensifyOutcome outcome;
    int moneyAfter;
    int leftAfter;
  };
  // A step costs 200 times its number: with 3 of 5 left it is the third and costs 600. The case
  // without gold or steps shows that the limit is checked before the money.
  const Case cases[] = {
      {"first step", 0, 5, 5, 1000, IntensifyOutcome::kSucceeded, 800, 4},
      {"exactly the price", 1, 5, 3, 600, IntensifyOutcome::kSucceeded, 0, 2},
      {"one short", 2, 5, 3, 599, IntensifyOutcome::kNotEnoughMoney, 599, 3},
      {"last step", 3, 1, 1, 200, IntensifyOutcome::kSucceeded, 0, 0},
      {"no step left, gold short too", 0, 1, 0, 0, IntensifyOutcome::kMax, 0, 0},
      {"no step left, gold plenty", 2, 1, 0, 9999, IntensifyOutcome::kMax, 9999, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    memory = MemoryStore();
    items.clear();
    // Type 0 is worn and the others lie in the bag, so both kinds of record are covered.
    EquipmentRecord piece = Piece(c.type == 0 ? 100 : 8, c.type, 1);
    piece.intensificationMax = c.max;
    piece.intensification = c.left;
    EquipmentRecord* item = Add(piece);
    store.writes.clear();
    int money = c.money;
    const int tag = item->slot == 100 ? 100 : item->slot - 4;

    EXPECT_EQ(Intensify(store, items, kCharacter, tag, money), c.outcome);

    EXPECT_EQ(money, c.moneyAfter);
    EXPECT_EQ(item->intensification, c.leftAfter);
    const bool raised = c.outcome == IntensifyOutcome::kSucceeded;
    // A step adds 2 defence, 20 hit points or 1 movement, depending on the type.
    EXPECT_EQ(item->def, piece.def + (raised && c.type <= 1 ? 2 : 0));
    EXPECT_EQ(item->oriHp, piece.oriHp + (raised && c.type == 2 ? 20 : 0));
    EXPECT_EQ(item->baseCon, piece.baseCon + (raised && c.type == 3 ? 1 : 0));
    EXPECT_EQ(item->itemOption00, piece.itemOption00);
    // A refused attempt saves as well; success adds one flush.
    EXPECT_EQ(Flushes(), raised ? 3 : 2);
    // Money is written last even when none was spent.
    EXPECT_THAT(std::vector<std::string>(store.writes.end() - 2, store.writes.end()),
                ElementsAre("data_Money=" + std::to_string(c.moneyAfter), "flush"));
    const EquipmentRecord saved = item->slot == 100 ? ReadWornRecord(memory, 0, kCharacter)
                                                    : ReadBagRecord(memory, item->slot - 4);
    EquipmentRecord expected = *item;
    expected.optionCon = expected.baseCon;  // the one move key reads back into both
    EXPECT_EQ(saved, expected);
  }
}

TEST_F(BagActionsTest, IntensifyRaisesTheSaleValueByTwentyTwoTimesRarity) {
  EquipmentRecord* armour = Add(Piece(10, 1, 3));
  int money = 5000;
  const int before = SaleValue(*armour);
  ASSERT_EQ(Intensify(store, items, kCharacter, 6, money), IntensifyOutcome::kSucceeded);
  // State 3 gives the factor 4. The step adds 2 through the higher defence and 20 for itself, so
  // 22 x 4 = 88.
  EXPECT_EQ(SaleValue(*armour) - before, (2 + 20) * 4);
  // Tag 7 is the empty position 11; the money stays at 5000 - 200 = 4800.
  EXPECT_EQ(Intensify(store, items, kCharacter, 7, money), IntensifyOutcome::kNoItem);
  EXPECT_EQ(money, 4800);
}

TEST(BagActionsMessagesTest, Texts) {
  EXPECT_STREQ(MessageOf(IntensifyOutcome::kMax), "This item's figure of intensification is max.");
  EXPECT_STREQ(MessageOf(IntensifyOutcome::kNotEnoughMoney), "Not enough money.");
  EXPECT_STREQ(MessageOf(IntensifyOutcome::kSucceeded), "Succeeded in intensification!!");
  // An empty text, not a null pointer, so callers can show it as it is.
  EXPECT_STREQ(MessageOf(IntensifyOutcome::kNoItem), "");
}

}  // namespace
}  // namespace dd
