/*
 * Writes equipment records to an in-memory store and reads them back, for the bag (by position)
 * and for worn items (by slot and character). The tests share one filled record and pin the exact
 * key names, the write order and what the reader returns for unwritten, emptied or overlong data.
 * A change to a key name here means that values stored under the old name are no longer found.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/memory_store.h"
#include "state/equipment_record.h"
#include "state/recording_store.h"

namespace dd {
namespace {

using ::testing::ElementsAreArray;

// Poison to score run from 12 to 18 without a repeat, so two of these fields swapped on writing or
// reading would show up in the comparison.
EquipmentRecord MailAtPosition7() {
  EquipmentRecord r;
  r.slot = 7;
  r.type = 1;
  r.type02 = 1;
  r.initName = 0;
  r.state = 2;
  r.itemName01 = "Wild";
  r.itemName02 = "Bronze";
  r.itemName03 = "Mail";
  r.itemOption00 = "DEF: +6";
  r.itemOption01 = "ATK: +3";
  r.atk = 3;
  r.heal = 8;
  r.poison = 12;
  r.fainting = 13;
  r.hitrate = 14;
  r.hp = 15;
  r.luk = 16;
  r.money = 17;
  r.score = 18;
  r.optionCon = 2;
  r.baseCon = 5;
  r.def = 6;
  r.oriHp = 19;
  r.intensification = 4;
  r.intensificationMax = 5;
  return r;
}

TEST(EquipmentRecordTest, AWholeRecordIsWrittenKeyByKeyAndReadBack) {
  MemoryStore memory;
  RecordingStore store(memory);
  WriteBagRecord(store, 3, MailAtPosition7());
  // The match covers order and count as well as text. Order matters for the move key, which is
  // written twice: optionCon's 2 first, then baseCon's 5, which stays.
  EXPECT_THAT(store.writes, ElementsAreArray({"item003_slot=7",
                                              "item003_type=1",
                                              "item003_type02=1",
                                              "item003_initName=0",
                                              "item003_state=2",
                                              "item003_itemName01=Wild",
                                              "item003_itemName02=Bronze",
                                              "item003_itemName03=Mail",
                                              "item003_itemOption00=DEF: +6",
                                              "item003_itemOption01=ATK: +3",
                                              "item003_atk=3",
                                              "item003_heal=8",
                                              "item003_poison=12",
                                              "item003_fainting=13",
                                              "item003_hitrate=14",
                                              "item003_hp=15",
                                              "item003_luk=16",
                                              "item003_money=17",
                                              "item003_score=18",
                                              "item003_move=2",
                                              "item003_move=5",
                                              "item003_def=6",
                                              "item003_ori_hp=19",
                                              "item003_intensification=4",
                                              "item003_intensification_max=5"}));
  // The one move key comes back into both CON fields.
  EquipmentRecord expected = MailAtPosition7();
  expected.optionCon = 5;
  EXPECT_EQ(ReadBagRecord(memory, 3), expected);
  // Nothing was written at position 2, so it must read as a default record, untouched by its
  // neighbour at 3.
  EXPECT_EQ(ReadBagRecord(memory, 2), EquipmentRecord{});
}

TEST(EquipmentRecordTest, WornRecordsBelongToTheirCharacterAndSlot) {
  MemoryStore store;
  EquipmentRecord armour = MailAtPosition7();
  armour.slot = 101;
  // The 1 becomes item001 and the 3 becomes player03 in each key. The last two reads change one of
  // these numbers at a time, so neither may be ignored.
  WriteWornRecord(store, 1, 3, armour);
  EXPECT_EQ(store.GetInt("item001_intensification_max_player03"), 5);
  EXPECT_EQ(store.GetString("item001_itemName03_player03"), "Mail");
  EXPECT_EQ(ReadWornRecord(store, 1, 3).itemName02, "Bronze");
  EXPECT_EQ(ReadWornRecord(store, 1, 4), EquipmentRecord{});
  EXPECT_EQ(ReadWornRecord(store, 0, 3), EquipmentRecord{});
}

TEST(EquipmentRecordTest, AnEmptiedRecordReadsEmptyWhateverItStillHolds) {
  MemoryStore store;
  WriteWornRecord(store, 2, 0, MailAtPosition7());
  // Only the slot number is cleared; the names and stats stay in the store, and the reader must
  // drop them because the slot is 0.
  store.SetInt("item002_slot_player00", 0);
  EXPECT_EQ(ReadWornRecord(store, 2, 0), EquipmentRecord{});
}

TEST(EquipmentRecordTest, OverlongTextsAreCutToTheirFields) {
  MemoryStore store;
  // A whole record goes in first because the reader treats slot 0 as empty. The long texts are
  // then set straight into the store, so the cut has to happen on reading: 11 letters come back as
  // 9, and 80 as 51.
  WriteBagRecord(store, 0, MailAtPosition7());
  store.SetString("item000_itemName01", "Magnificent");
  store.SetString("item000_itemOption01", std::string(80, 'o'));
  const EquipmentRecord read = ReadBagRecord(store, 0);
  EXPECT_EQ(read.itemName01, "Magnifice");
  EXPECT_EQ(read.itemOption01, std::string(51, 'o'));
  EXPECT_EQ(read.itemOption00, "DEF: +6");
}

}  // namespace
}  // namespace dd
